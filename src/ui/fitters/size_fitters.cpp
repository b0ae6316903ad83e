/*
 * Recomputes sizes in every frame from a parent, a child or another object. `AxisFitter` turns a
 * measured size into a wanted one, axis by axis; the parent's follower applies it at once, while
 * the child's fitter eases towards it.
 */
#include "ui/fitters/size_fitters.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/run.h"

namespace brevanta {
namespace {

constexpr float kSmoothTime = 0.1f;

}  // namespace

Vec2 AxisFitter::FittedTo(Vec2 measured) const {
    Vec2 size = Owner().SizeDelta() + offset;
    for (const int axis : {0, 1}) {
        const Type fit = axis == 0 ? horizontalFit : verticalFit;
        if (fit == Type::Unconstrained || fit == Type::MinSize) continue;
        size[axis] = measured[axis] + offset[axis];
        if (fit != Type::PreferredClampSize) continue;
        size[axis] = std::max(size[axis], minSize[axis]);
        // With limits of 50 and 200, a measured 300 becomes 200 and 20 becomes 50. A maximum not
        // above the minimum sets no upper limit.
        if (minSize[axis] < maxSize[axis]) size[axis] = std::min(size[axis], maxSize[axis]);
    }
    return size;
}

void ParentSizeFollower::OnUpdate() {
    if (const Object* parent = Owner().Parent()) Owner().SetSizeDelta(FittedTo(parent->Size()));
}

void ChildSizeFitter::OnStart() {
    FindChild();
    // A root scale of 1 / `kPixelsPerUnit` leaves `maxSize` as it is, and half that scale doubles
    // it. This multiplies in place, so it must run just once.
    if (useCanvasScaler) maxSize *= 1 / kPixelsPerUnit / Owner().Root().Scale().x;
}

void ChildSizeFitter::OnUpdate() {
    // Searches again in each frame until there is a child.
    if (!childRectTransform) FindChild();
    if (!childRectTransform) return;
    const Vec2 target = FittedTo(childRectTransform->SizeDelta());
    Owner().SetSizeDelta(
        SmoothDamp(Owner().SizeDelta(), target, vVel, kSmoothTime, Current<Clock>().Delta()));
}

void ChildSizeFitter::FindChild() {
    if (Owner().ChildCount() == 0) return;
    Object& first = Owner().Child(0);
    childRectTransform = first.ChildCount() > 0 ? first.Child(0) : first;
}

void ContentSizeFitter2::OnUpdate() {
    if ((!vertical && !horizontal) || Owner().ChildCount() == 0) return;
    Vec2 largest{0, 0};
    for (const auto& child : Owner().Children()) largest = glm::max(largest, child->SizeDelta());
    const Vec2 size = Owner().SizeDelta();
    // `vertical` wins when both are set. The axis that is not chosen keeps its size.
    Owner().SetSizeDelta(vertical ? Vec2{size.x, largest.y} : Vec2{largest.x, size.y});
}

void SizeFollower::OnUpdate() {
    if (transformToFollow) Owner().SetSizeDelta(transformToFollow->SizeDelta() + offset);
}

}  // namespace brevanta
