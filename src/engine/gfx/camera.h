#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace brevanta {

class RenderTarget;

/// A flat view of the world, centred on its object, shown in a part of the screen or kept in a texture.
class Camera : public Component {
public:
    static constexpr const char* kMainTag = "MainCamera";

    /// The live camera whose object has `kMainTag`, or null. Cheap enough for every frame.
    static Camera* Main();
    /// Every camera that has come to life, live or not, in the order in which they draw.
    static std::vector<Camera*> InDrawingOrder();

    [[nodiscard]] float Aspect() const;
    [[nodiscard]] bool ShowsLayer(int layer) const { return (layers >> layer & 1) != 0; }
    /// The viewport in screen pixels.
    [[nodiscard]] Rect PixelRect() const;
    /// The same, but empty unless the camera now shows this layer on the screen.
    [[nodiscard]] Rect ScreenAreaFor(int layer) const;
    [[nodiscard]] Affine WorldToScreen() const;
    [[nodiscard]] Vec2 WorldToScreen(Vec2 point) const { return WorldToScreen().Point(point); }
    [[nodiscard]] Vec2 ScreenToWorld(Vec2 point) const { return WorldToScreen().Inverse().Point(point); }
    /// From 0 to 1 across the viewport.
    [[nodiscard]] Vec2 ScreenToViewport(Vec2 point) const;
    [[nodiscard]] Vec2 WorldToViewport(Vec2 point) const { return ScreenToViewport(WorldToScreen(point)); }

    /// Half the height of the view, in world units.
    float orthographicSize = kScreenSize.y / 2 / kPixelsPerUnit;
    /// Its part of the screen, from 0 to 1.
    Rect viewport{{0, 0}, {1, 1}};
    /// Cameras draw in ascending order.
    int order = 0;
    /// What the viewport is filled with first; a clear colour leaves it as it is.
    Color background = kClear;
    /// A bit for each layer that it shows.
    std::uint32_t layers = ~0u;
    /// While this is set the camera draws here, and not on the screen.
    std::shared_ptr<RenderTarget> target;

private:
    void OnCreate() override;
};

}  // namespace brevanta
