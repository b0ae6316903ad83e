#pragma once

#include <vector>

#include "engine/gfx/camera.h"

namespace brevanta {

/// The root of an interface: what lies below it is measured in pixels and drawn in tree order. A canvas below
/// another takes that one's mode and camera, and only gives its part of the tree a sort order of its own.
/// A canvas that is switched off hides all that lies below it.
class Canvas : public Component {
public:
    enum class Mode {
        /// Covers the screen, over all cameras. World positions below it are screen points.
        Overlay,
        /// Covers its camera's viewport and follows the camera. World positions below it are world points.
        Camera,
        /// Stands in the world like a sprite, at a scale of a hundredth.
        World,
    };

    explicit Canvas(Mode canvasMode = Mode::Overlay, int order = 0) : mode(canvasMode), sortOrder(order) {}

    /// The live canvases in the order in which they are drawn.
    static std::vector<Canvas*> InDrawingOrder();
    /// Fits every canvas to the screen or its camera; a step of the engine's frame.
    static void FitAll();

    /// The outermost canvas on or above this one.
    [[nodiscard]] Canvas& RootCanvas();
    /// From world positions below this canvas to screen points.
    [[nodiscard]] Affine WorldToScreen();
    /// The camera through which it is seen; null for an overlay, and when there is none.
    [[nodiscard]] Camera* ViewingCamera();

    Mode mode;
    /// Among the canvases and sprites of one camera, or among the overlays, the higher is drawn later.
    int sortOrder;
    /// For the modes `Camera` and `World`; the main camera when it is empty.
    Handle<Camera> camera;

private:
    void OnCreate() override;
    void OnEnable() override { Fit(); }

    [[nodiscard]] Canvas* Outer() const;
    [[nodiscard]] bool IsShown() const;
    void Fit();
};

/// Clips all that is drawn or hit below its object to the object's rectangle.
class Clip : public Component {};

/// Fades all that is drawn on and below its object, and can let the pointer through it.
class Group : public Component {
public:
    float alpha = 1;
    bool catchesPointer = true;
};

/// From the object's own coordinates to screen points, through its canvas or else the main camera.
Affine LocalToScreen(const Object& object);
/// The upright box around the object's rectangle, in screen pixels.
Rect ScreenRect(const Object& object);
/// The part of the screen that is given to whatever shows the object, whether or not it is clipped.
Rect ViewportOf(const Object& object);
/// The part of the screen in which the object can be seen: its camera's viewport, less what is clipped. Empty
/// when it is inactive, faded out by a group, under a canvas that is switched off, or shown by no camera.
Rect VisibleArea(const Object& object);

}  // namespace brevanta
