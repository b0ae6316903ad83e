#pragma once

#include <array>
#include <vector>

#include "engine/base/color.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/sprite.h"

namespace brevanta {

class Drawable;

struct MeshVertex {
    /// In the object's coordinates.
    Vec2 position;
    /// From 0 to 1 across the sprite's drawing, from its lower left.
    Vec2 uv;
};

/// A shape that is kept as a distance field, such as a letter.
struct FieldShape {
    std::shared_ptr<Texture> texture;
    Rect rect;
    Rect uv;
    /// The field's value at the edge of the shape.
    std::uint8_t edge = 0;
    /// The distance between the field's lowest and highest value, in the object's coordinates.
    float range = 1;
};

/// What a drawable paints with. It knows the object's place, the camera, the clipping, and the drawable's
/// colour and material; `tint` is multiplied into that colour. Sprites must outlive the drawable's `Draw`.
class Painter {
public:
    /// What the objects above a drawable mean for it.
    struct Setting {
        float alpha = 1;
        float pixelSize = 1;
        /// In the world; null when nothing clips it.
        const Rect* clip = nullptr;
    };

    explicit Painter(DrawList& list) : list_(list) {}

    /// Lets the drawable paint into the list's last pass.
    void Paint(Drawable& drawable, const Setting& setting);

    /// The sprite with its pivot at the origin of `placement`, which maps the drawing's pixels to the
    /// object's coordinates.
    void DrawSprite(const Sprite& sprite, const Affine& placement, Color tint = kWhite);
    /// The part `source` of the drawing, in its pixels, stretched over `target`.
    void DrawPatch(const Sprite& sprite, const Rect& source, const Rect& target, Color tint = kWhite);
    /// Plain colour when the sprite is null.
    void DrawTriangle(const Sprite* sprite, const std::array<MeshVertex, 3>& corners, Color tint = kWhite);
    void FillRect(const Rect& rect, Color tint = kWhite);
    /// In the colour given: the drawable's own colour and material are not applied.
    void DrawShape(const FieldShape& shape, Color color);

    /// Whether any of the rectangle can be seen. Asking first can save work, but is never needed.
    [[nodiscard]] bool Shows(const Rect& rect) const;

private:
    /// Makes the piece under way one of this kind. False when there is nothing to see.
    bool Begin(const Sprite* sprite, Color tint);
    void Flush();

    /// Draws a rectangle of the sprite; `toScreen` places `rect`.
    void AddSpriteRect(const Affine& toScreen, const Rect& rect, const Rect& uv);
    void AddRect(const Affine& toScreen, const Rect& rect, const Rect& uv);
    void AddQuad(const Quad& quad);
    /// Gives up the last quad if it cannot be seen, and clips it.
    void KeepLastQuad();

    DrawList& list_;

    Affine toScreen_;
    float screenScale_ = 1;
    Color color_;
    float groupAlpha_ = 1;
    const Material* material_ = nullptr;
    /// What lies outside this is not drawn.
    Rect visible_;
    bool isClipped_ = false;

    DrawList::Piece piece_;
    std::vector<Quad> quads_;
    std::vector<Quad> trimmed_;
    Ink ink_;
    /// The ink of the last colour that `Begin` was given, which is mostly that of the drawable before.
    Color inkColor_ = kClear;
    Ink plainInk_;
};

}  // namespace brevanta
