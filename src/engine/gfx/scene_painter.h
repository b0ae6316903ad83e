#pragma once

#include <array>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "engine/gfx/canvas.h"
#include "engine/gfx/draw_list.h"

namespace brevanta {

class Drawable;

/// Finds what the scene shows, puts it in order, and lets it paint for each camera. The pointers that it
/// gathers mean nothing once a call has returned; only the memory is kept.
class ScenePainter {
public:
    /// The render targets that are shown, then the screen's cameras, then the overlays.
    void PaintFrame(DrawList& list);
    /// Every camera that is aimed at the target.
    void PaintTarget(const RenderTarget& target, DrawList& list);

private:
    enum class Role { Other, Drawable, Canvas, Clip, Group };

    static constexpr int kNone = -1;

    /// What an object takes over from those above it.
    struct Inherited {
        float alpha = 1;
        float depth = 0;
        /// Into `clips_`.
        int clip = kNone;
        /// Into `units_`: that of the nearest canvas.
        int unit = kNone;
    };

    /// What is sorted as one: a canvas, or a drawable that is under none.
    struct Unit {
        int order;
        float depth;
        int layer;
        /// The outermost one.
        Canvas* canvas;
        /// Into `entries_`.
        int first = kNone;
        int last = kNone;
    };

    struct Entry {
        Drawable* drawable;
        float alpha;
        int clip;
        /// The next of its unit.
        int next = kNone;
    };

    struct KnownType {
        const std::type_info* type = nullptr;
        Role role = Role::Other;
    };

    /// A type whose place is taken goes to the next free one.
    Role RoleOf(Component& component) {
        const std::type_info* type = &typeid(component);
        const std::size_t home = reinterpret_cast<std::uintptr_t>(type) % knownTypes_.size();
        for (std::size_t place = home, tried = 0; tried < knownTypes_.size(); ++tried) {
            KnownType& known = knownTypes_[place];
            if (known.type == type) return known.role;
            if (!known.type) return Learn(component, known);
            place = place + 1 == knownTypes_.size() ? 0 : place + 1;
        }
        return Learn(component, knownTypes_[home]);
    }
    static Role Learn(Component& component, KnownType& known);
    void Gather();
    void Gather(const Object& object, Inherited inherited);
    int AddUnit(Canvas& canvas, const Inherited& inherited);
    void AddEntry(Drawable& drawable, const Inherited& inherited);

    /// Null stands for the overlays.
    void PaintPass(const Camera* camera, DrawList& list) const;
    static bool IsShownBy(const Camera* camera, const Unit& unit);

    std::vector<Unit> units_;
    std::vector<Entry> entries_;
    /// In the world.
    std::vector<Rect> clips_;
    /// Casting every component in every frame would cost more than all the rest.
    std::array<KnownType, 509> knownTypes_;
};

}  // namespace brevanta
