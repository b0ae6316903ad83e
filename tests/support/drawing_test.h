#pragma once

#include <string>

#include "engine/gfx/image.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/text/text.h"
#include "support/engine_test.h"

namespace brevanta {

/// A main camera and an overlay canvas, and short ways to put things in front of them.
class DrawingTest : public EngineTest {
protected:
    static constexpr Color kRed = Color::Hex(0xff0000);
    static constexpr Color kGreen = Color::Hex(0x00ff00);
    static constexpr Color kBlue = Color::Hex(0x0000ff);

    DrawingTest() { camera.Owner().tag = Camera::kMainTag; }

    /// `rect` is measured from the parent's lower left corner.
    static Object& Place(Object& parent, const Rect& rect) {
        Object& object = parent.AddChild("Placed");
        object.SetAnchor({0, 0});
        object.SetAnchoredPosition(rect.Center());
        object.SetSize(rect.Size());
        return object;
    }

    static Image& AddBox(Object& parent, const Rect& rect, Color color) {
        Image& image = Place(parent, rect).Add<Image>();
        image.color = color;
        return image;
    }

    static SpriteRenderer& AddSprite(SpriteRef sprite, Vec2 position) {
        Object& object = Object::Create("Sprite");
        object.SetPosition(position);
        return object.Add<SpriteRenderer>(std::move(sprite));
    }

    /// One world unit each way.
    static SpriteRef Square(Color color) { return MakeSprite(Bitmap(100, 100, color)); }

    static int DrawCalls() {
        Current<Renderer>().Prepare();
        return Current<Renderer>().DrawCalls();
    }

    Camera& camera = Object::Create("Camera").Add<Camera>();
    Object& screen = Object::Create("Screen").Add<Canvas>().Owner();
};

}  // namespace brevanta
