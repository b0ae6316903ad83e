#include "engine/widgets/hit_test.h"

#include "engine/gfx/canvas.h"
#include "engine/gfx/drawable.h"
#include "engine/scene/object.h"

namespace brevanta {
namespace {

template <class T>
const T* LiveOn(const Object& object) {
    const T* component = object.Get<T>();
    return component && component->IsLive() ? component : nullptr;
}

/// The search below one canvas.
struct Search {
    [[nodiscard]] bool Covers(const Object& object, Vec2 margin = {0, 0}) const {
        const Affine& toWorld = object.ToWorld();
        const Rect rect = object.LocalRect();
        return toWorld.IsInvertible() &&
               Rect{rect.min - margin, rect.max + margin}.Contains(toWorld.Inverse().Point(worldPoint));
    }

    [[nodiscard]] bool IsShielded(const Object& object) const {
        for (const Object* above = &object; above; above = above->Parent()) {
            const Group* group = LiveOn<Group>(*above);
            if (group && !group->catchesPointer) return true;
            if (above != &object && LiveOn<Clip>(*above) && !Covers(*above)) return true;
        }
        return false;
    }

    void Visit(const Object& object) const {
        for (const auto& component : object.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || !graphic->catchesPointer || !graphic->IsLive()) continue;
            if (Covers(object, graphic->pointerMargin) && !IsShielded(object)) hits.push_back(graphic);
        }
        for (const auto& child : object.Children()) {
            // A canvas within this one has its own turn.
            if (child->IsActive() && !LiveOn<Canvas>(*child)) Visit(*child);
        }
    }

    Vec2 worldPoint;
    std::vector<Graphic*>& hits;
};

}  // namespace

std::vector<Graphic*> GraphicsAt(Vec2 screenPoint) {
    std::vector<Graphic*> hits;
    for (Canvas* canvas : Canvas::InDrawingOrder()) {
        if (!ViewportOf(canvas->Owner()).Contains(screenPoint)) continue;
        Search{canvas->WorldToScreen().Inverse().Point(screenPoint), hits}.Visit(canvas->Owner());
    }
    return hits;
}

}  // namespace brevanta
