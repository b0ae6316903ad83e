/*
 * Finds the graphics under a point of the screen. GraphicsAt takes the canvases in drawing order,
 * turns the point into each one's world coordinates and lets a Search walk down from its object.
 * The searches append to one shared list, so its last entry is the topmost graphic.
 */
#include "engine/widgets/hit_test.h"

#include <typeinfo>
#include <unordered_map>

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

/// Remembers what each class of component is to a search. Asking `dynamic_cast` of every component would be
/// most of its cost.
class Roles {
public:
    enum class Role { None, Graphic, Canvas };

    Role Of(const Component& component) {
        // The first component of a class settles the role for all later ones of that class.
        const auto [entry, isNew] = roles_.try_emplace(&typeid(component), Role::None);
        if (isNew && dynamic_cast<const Graphic*>(&component)) entry->second = Role::Graphic;
        if (isNew && dynamic_cast<const Canvas*>(&component)) entry->second = Role::Canvas;
        return entry->second;
    }

private:
    std::unordered_map<const std::type_info*, Role> roles_;
};

/// The search below one canvas.
struct Search {
    [[nodiscard]] bool Covers(const Object& object, Vec2 margin = {0, 0}) const {
        // The point is taken back into the object's own coordinates, so rotation and scale need no
        // care, and a margin of 10 on an object scaled by 2 reaches 20 outside. An object scaled
        // to nothing has no inverse and covers nothing.
        const Affine& toWorld = object.ToWorld();
        const Rect rect = object.LocalRect();
        return toWorld.IsInvertible() &&
               Rect{rect.min - margin, rect.max + margin}.Contains(toWorld.Inverse().Point(worldPoint));
    }

    [[nodiscard]] bool IsShielded(const Object& object) const {
        for (const Object* above = &object; above; above = above->Parent()) {
            const Group* group = LiveOn<Group>(*above);
            if (group && !group->catchesPointer) return true;
            // A clip cuts what is below its object, not the graphic beside it, whereas a group
            // counts for its own object too.
            if (above != &object && LiveOn<Clip>(*above) && !Covers(*above)) return true;
        }
        return false;
    }

    void Visit(const Object& object, bool isTop) const {
        // Graphics may come before the canvas in the list of components. Going back to this count
        // removes them, and the early return leaves out the children.
        const std::size_t hitsBefore = hits.size();
        for (const auto& component : object.Components()) {
            if (!component->IsLive()) continue;
            const Roles::Role role = roles.Of(*component);
            // A canvas within this one has its own turn.
            if (role == Roles::Role::Canvas && !isTop) return hits.resize(hitsBefore);
            if (role != Roles::Role::Graphic) continue;
            auto& graphic = static_cast<Graphic&>(*component);
            if (graphic.catchesPointer && Covers(object, graphic.pointerMargin) && !IsShielded(object))
                hits.push_back(&graphic);
        }
        // Children come after their parent's own graphics, as they are drawn over them.
        for (const auto& child : object.Children()) {
            if (child->IsActive()) Visit(*child, false);
        }
    }

    Vec2 worldPoint;
    std::vector<Graphic*>& hits;
    Roles& roles = Current<Roles>();
};

}  // namespace

std::vector<Graphic*> GraphicsAt(Vec2 screenPoint) {
    std::vector<Graphic*> hits;
    for (Canvas* canvas : Canvas::InDrawingOrder()) {
        if (!ViewportOf(canvas->Owner()).Contains(screenPoint)) continue;
        Search{canvas->WorldToScreen().Inverse().Point(screenPoint), hits}.Visit(canvas->Owner(), true);
    }
    return hits;
}

}  // namespace brevanta
