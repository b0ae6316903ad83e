/*
 * Sorts the children of an object by height whenever their number has changed.
 */
#include "factory/ground_order.h"

#include <algorithm>
#include <vector>

#include "engine/scene/object.h"

namespace brevanta {

void GroundOrder::OnLateUpdate() {
    if (orderedCount_ == Owner().ChildCount()) return;
    orderedCount_ = Owner().ChildCount();

    // The pointers are copied first because SetAsLastSibling reorders the children.
    std::vector<Object*> things;
    for (const auto& child : Owner().Children()) things.push_back(child.get());
    std::ranges::stable_sort(things, std::greater{}, [](Object* thing) { return thing->LocalPosition().y; });
    // Each goes to the end in turn, so heights 2, 9, 5 end up as 9, 5, 2.
    for (Object* thing : things) thing->SetAsLastSibling();
}

}  // namespace brevanta
