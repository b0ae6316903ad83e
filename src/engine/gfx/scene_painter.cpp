/*
 * Walks the object tree once per call, collecting drawables into units, and then replays the
 * sorted units for each camera. Entries, clips and units refer to each other by index, because the
 * vectors grow during the walk. Alpha, depth, clip and unit pass down the tree by value, so
 * siblings do not affect each other.
 */
#include "engine/gfx/scene_painter.h"

#include <algorithm>

#include "engine/gfx/drawable.h"
#include "engine/gfx/painter.h"
#include "engine/gfx/render_target.h"
#include "engine/scene/world.h"

namespace brevanta {
namespace {

Pass PassOf(const Camera& camera) {
    return {.target = camera.target ? camera.target->GetTexture() : nullptr,
            .viewport = camera.PixelRect(),
            .background = camera.background,
            .worldToScreen = camera.WorldToScreen()};
}

}  // namespace

void ScenePainter::PaintFrame(DrawList& list) {
    Gather();
    const std::vector<Camera*> cameras = Camera::InDrawingOrder();
    // Targets are painted before the screen's cameras, whose drawables may show their textures.
    for (const Camera* camera : cameras) {
        if (camera->IsLive() && camera->target && camera->target->IsShown()) PaintPass(camera, list);
    }
    for (const Camera* camera : cameras) {
        if (camera->IsLive() && !camera->target) PaintPass(camera, list);
    }
    PaintPass(nullptr, list);
    list.Close();
}

void ScenePainter::PaintTarget(const RenderTarget& target, DrawList& list) {
    Gather();
    for (const Camera* camera : Camera::InDrawingOrder()) {
        if (camera->target.get() == &target) PaintPass(camera, list);
    }
    list.Close();
}

ScenePainter::Role ScenePainter::Learn(Component& component, KnownType& known) {
    // The casts run from weakest to strongest: a component that is both a drawable and a canvas
    // counts as a canvas, and a group outranks the rest.
    known = {&typeid(component), Role::Other};
    if (dynamic_cast<Drawable*>(&component)) known.role = Role::Drawable;
    if (dynamic_cast<Canvas*>(&component)) known.role = Role::Canvas;
    if (dynamic_cast<Clip*>(&component)) known.role = Role::Clip;
    if (dynamic_cast<Group*>(&component)) known.role = Role::Group;
    return known.role;
}

void ScenePainter::Gather() {
    Canvas::FitAll();
    units_.clear();
    entries_.clear();
    clips_.clear();
    for (const auto& root : Current<World>().Roots()) {
        if (root->IsActive()) Gather(*root, {});
    }
    // Lower orders come first, and within one order the greater depth: order 0 at depth 5, order 0
    // at depth 2, then order 1.
    const auto isEarlier = [](const Unit& a, const Unit& b) {
        return a.order != b.order ? a.order < b.order : a.depth > b.depth;
    };
    // The sort must be stable, since units that tie keep the order of the tree. It also moves
    // units, so indices into `units_` hold only during the walk; those into `entries_` and
    // `clips_` stay valid.
    if (!std::ranges::is_sorted(units_, isEarlier)) std::ranges::stable_sort(units_, isEarlier);
}

void ScenePainter::Gather(const Object& object, Inherited inherited) {
    inherited.depth += object.Depth();
    // Most objects have one drawable at most, which saves going through the components again.
    Drawable* drawable = nullptr;
    int drawables = 0;
    bool clips = false;
    for (const auto& component : object.Components()) {
        const bool isLive = component->IsLive();
        switch (RoleOf(*component)) {
            case Role::Canvas:
                // A canvas that is not live hides its object and all that is below it.
                if (!isLive) return;
                inherited.unit = AddUnit(static_cast<Canvas&>(*component), inherited);
                break;
            // Nested groups multiply, so 0.5 within 0.5 gives 0.25, while a group that is not live
            // changes nothing.
            case Role::Group: inherited.alpha *= isLive ? static_cast<Group&>(*component).alpha : 1; break;
            case Role::Clip: clips = clips || isLive; break;
            case Role::Drawable:
                if (isLive && drawables++ == 0) drawable = static_cast<Drawable*>(component.get());
                break;
            case Role::Other: break;
        }
    }
    // Tested only after all components, as a group may come after the drawables it fades. The
    // children are skipped too.
    if (inherited.alpha < kFaintestAlpha) return;

    if (drawables == 1) {
        AddEntry(*drawable, inherited);
    } else if (drawables > 1) {
        for (const auto& component : object.Components()) {
            if (!component->IsLive() || RoleOf(*component) != Role::Drawable) continue;
            AddEntry(static_cast<Drawable&>(*component), inherited);
        }
    }
    // The object's own drawables were added above with the old clip, so a clip limits only the
    // children.
    if (clips) {
        const Rect rect = object.WorldRect();
        // Each stored rectangle already includes the clips above it, so an entry needs just one
        // index.
        clips_.push_back(inherited.clip == kNone ? rect : rect.Intersection(clips_[inherited.clip]));
        if (clips_.back().IsEmpty()) return;
        inherited.clip = static_cast<int>(clips_.size()) - 1;
    }
    for (const auto& child : object.Children()) {
        if (child->IsActive()) Gather(*child, inherited);
    }
}

int ScenePainter::AddUnit(Canvas& canvas, const Inherited& inherited) {
    Unit unit{canvas.sortOrder, inherited.depth, canvas.Owner().layer, &canvas};
    // A nested canvas sorts by its own order and layer, but at the depth of the canvas above it.
    // That unit already names the outermost canvas, so copying it suffices at any nesting.
    if (inherited.unit != kNone) {
        unit.depth = units_[inherited.unit].depth;
        unit.canvas = units_[inherited.unit].canvas;
    }
    units_.push_back(unit);
    return static_cast<int>(units_.size()) - 1;
}

void ScenePainter::AddEntry(Drawable& drawable, const Inherited& inherited) {
    if (inherited.unit == kNone) {
        units_.push_back({drawable.sortingOrder, inherited.depth, drawable.Owner().layer, nullptr});
    }
    // Taken only after the push above, which may move the units in memory.
    Unit& unit = inherited.unit == kNone ? units_.back() : units_[inherited.unit];
    // The entries of a unit need not be adjacent. If an outer canvas adds entry 0, a nested one
    // entry 1 and the outer one entry 2, the outer chain runs from 0 to 2.
    const int index = static_cast<int>(entries_.size());
    (unit.last == kNone ? unit.first : entries_[unit.last].next) = index;
    unit.last = index;
    entries_.push_back({&drawable, inherited.alpha, inherited.clip});
}

void ScenePainter::PaintPass(const Camera* camera, DrawList& list) const {
    if (camera && camera->PixelRect().IsEmpty()) return;
    list.BeginPass(camera ? PassOf(*camera) : Pass{});
    Painter painter(list);
    for (const Unit& unit : units_) {
        if (!IsShownBy(camera, unit)) continue;
        // The size of a pixel in the drawable's units: 1 under any canvas, also one in World mode,
        // and a fraction of a world unit elsewhere.
        const float pixelSize = unit.canvas ? 1 : 1 / kPixelsPerUnit;
        for (int i = unit.first; i != kNone; i = entries_[i].next) {
            const Entry& entry = entries_[i];
            const Rect* clip = entry.clip == kNone ? nullptr : &clips_[entry.clip];
            painter.Paint(*entry.drawable, {entry.alpha, pixelSize, clip});
        }
    }
}

bool ScenePainter::IsShownBy(const Camera* camera, const Unit& unit) {
    // A drawable under no canvas is treated like one in World mode. A canvas in any other mode but
    // Overlay shows only in its viewing camera.
    const Canvas::Mode mode = unit.canvas ? unit.canvas->mode : Canvas::Mode::World;
    if (!camera) return mode == Canvas::Mode::Overlay;
    if (mode == Canvas::Mode::Overlay || !camera->ShowsLayer(unit.layer)) return false;
    return mode == Canvas::Mode::World || unit.canvas->ViewingCamera() == camera;
}

}  // namespace brevanta
