/*
 * Sorts canvases for drawing, fits the outermost ones to what they cover, and works out where an
 * object appears on the screen. Mode and camera are always taken from the root canvas, which is
 * found by climbing the tree, while the sort order is each canvas's own. Fitting depends on the
 * camera's present position and viewport, so it has to be repeated when these change.
 */
#include "engine/gfx/canvas.h"

#include <algorithm>
#include <tuple>

#include "engine/gfx/drawable.h"
#include "engine/gfx/roster.h"
#include "engine/scene/object.h"

namespace brevanta {
namespace {

constexpr Rect kScreen{{0, 0}, kScreenSize};

/// Without a camera, the world is measured as a new camera at its origin would see it.
Affine ViewOf(const Camera* camera) {
    if (camera) return camera->WorldToScreen();
    return {{kPixelsPerUnit, 0}, {0, kPixelsPerUnit}, kScreen.Center()};
}

// Compared from left to right: overlays come after all others, then the camera's order decides,
// then the canvas's own, then depth. Depth is negated so that the deeper root is drawn first.
auto DrawingRank(Canvas& canvas) {
    const Canvas& root = canvas.RootCanvas();
    const Camera* camera = canvas.ViewingCamera();
    const bool isOverlay = root.mode == Canvas::Mode::Overlay;
    return std::tuple(isOverlay, camera ? camera->order : 0, canvas.sortOrder, -root.Owner().WorldDepth());
}

}  // namespace

std::vector<Canvas*> Canvas::InDrawingOrder() {
    // Between equal ranks the place in the tree decides, so a canvas draws after the one it lies
    // in.
    std::vector<std::tuple<decltype(DrawingRank(std::declval<Canvas&>())), std::vector<int>, Canvas*>> ranked;
    for (const Handle<Canvas>& canvas : Current<Roster<Canvas>>().Members()) {
        if (canvas->IsShown())
            ranked.emplace_back(DrawingRank(*canvas), canvas->Owner().PlaceInTree(), canvas.Get());
    }
    std::ranges::sort(ranked);
    std::vector<Canvas*> canvases;
    for (const auto& [rank, place, canvas] : ranked) canvases.push_back(canvas);
    return canvases;
}

void Canvas::FitAll() {
    for (const Handle<Canvas>& canvas : Current<Roster<Canvas>>().Members()) {
        if (canvas->IsLive()) canvas->Fit();
    }
}

Canvas& Canvas::RootCanvas() {
    Canvas* outer = Outer();
    return outer ? outer->RootCanvas() : *this;
}

Affine Canvas::WorldToScreen() {
    Canvas& root = RootCanvas();
    return root.mode == Mode::Overlay ? Affine{} : ViewOf(root.ViewingCamera());
}

Camera* Canvas::ViewingCamera() {
    const Canvas& root = RootCanvas();
    if (root.mode == Mode::Overlay) return nullptr;
    return root.camera ? root.camera.Get() : Camera::Main();
}

void Canvas::OnCreate() {
    Current<Roster<Canvas>>().Join(*this);
    // One that has been given a scale, or is a copy of a live one, keeps it.
    if (mode == Mode::World && !Outer() && Owner().Scale() == Vec2{1, 1})
        Owner().SetScale(1 / kPixelsPerUnit);
    Fit();
}

Canvas* Canvas::Outer() const {
    const Object* parent = Owner().Parent();
    return parent ? parent->GetInParents<Canvas>() : nullptr;
}

// Being live is not enough: each enclosing canvas must be live as well.
bool Canvas::IsShown() const {
    if (!IsLive()) return false;
    const Canvas* outer = Outer();
    return !outer || outer->IsShown();
}

void Canvas::Fit() {
    // Only an outermost canvas is fitted, and one in the world keeps the place it was given.
    if (mode == Mode::World || Outer()) return;
    const Camera* viewer = ViewingCamera();
    const Rect covered = viewer ? viewer->PixelRect() : kScreen;
    const Affine toWorld = WorldToScreen().Inverse();

    Object& object = Owner();
    const Vec2 outerScale = object.Parent() ? object.Parent()->WorldScale() : Vec2{1, 1};
    // A parent squeezed to nothing cannot be compensated for, and dividing by its scale would
    // fail.
    if (outerScale.x == 0 || outerScale.y == 0) return;
    object.SetSize(covered.Size());
    // Cancels the parent's scale: at 100 pixels a unit under a parent scaled by 2, the canvas gets
    // 0.01 / 2, or 0.005.
    object.SetScale(toWorld.x.x / outerScale);
    // The position is that of the pivot, not of a corner: a pivot of 0.5 puts it at the middle of
    // the covered area.
    object.SetPosition(toWorld.Point(covered.min + object.Pivot() * covered.Size()));
}

Affine LocalToScreen(const Object& object) {
    Canvas* canvas = object.GetInParents<Canvas>();
    // The object's own transform applies first, then the view.
    return (canvas ? canvas->WorldToScreen() : ViewOf(Camera::Main())) * object.ToWorld();
}

Rect ScreenRect(const Object& object) {
    return LocalToScreen(object).Bounds(object.LocalRect());
}

Rect ViewportOf(const Object& object) {
    Canvas* canvas = object.GetInParents<Canvas>();
    if (canvas && canvas->RootCanvas().mode == Canvas::Mode::Overlay) return kScreen;
    const Camera* camera = canvas ? canvas->ViewingCamera() : Camera::Main();
    // Below a canvas the layer of the nearest canvas counts, not the object's own.
    const int layer = canvas ? canvas->Owner().layer : object.layer;
    return camera ? camera->ScreenAreaFor(layer).Intersection(kScreen) : Rect{};
}

Rect VisibleArea(const Object& object) {
    if (!object.IsActiveInHierarchy()) return {};
    Rect area = ViewportOf(object);
    float alpha = 1;
    for (const Object* above = &object; above; above = above->Parent()) {
        if (const Canvas* canvas = above->Get<Canvas>(); canvas && !canvas->IsLive()) return {};
        // Nested groups multiply: two at 0.5 leave 0.25.
        if (const Group* group = above->Get<Group>(); group && group->IsLive()) alpha *= group->alpha;
        // A clip cuts what lies below its object, so the object's own clip is passed over.
        if (const Clip* clip = above->Get<Clip>(); clip && clip->IsLive() && above != &object) {
            area = area.Intersection(ScreenRect(*above));
        }
    }
    return alpha < kFaintestAlpha ? Rect{} : area;
}

}  // namespace brevanta
