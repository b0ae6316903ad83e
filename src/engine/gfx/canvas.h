#pragma once

#include <vector>

#include "engine/gfx/camera.h"

namespace brevanta {

/// The root of an interface: what lies below it is measured in pixels and drawn in tree order. A canvas below
/// another takes that one's mode and camera, and only gives its part of the tree a sort order of its own.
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

    Mode mode;
    /// Among the canvases and sprites of one camera, or among the overlays, the higher is drawn later.
    int sortOrder;
    /// For the modes `Camera` and `World`; the main camera when it is empty.
    Handle<Camera> camera;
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

}  // namespace brevanta
