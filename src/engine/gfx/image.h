#pragma once

#include <string_view>

#include "engine/gfx/drawable.h"
#include "engine/gfx/sprite.h"

namespace brevanta {

/// A sprite stretched over its object's rectangle, in nine slices when it has a border. Without a sprite it
/// is a plain rectangle of its colour.
class Image : public Graphic {
public:
    /// How much of it `FillAmount` leaves to be seen: from the left, from the bottom, or clockwise from the
    /// top.
    /// A sliced sprite is not cut off but shortened, so that a bar keeps its rounded end.
    enum class Fill { None, Horizontal, Vertical, Radial };

    explicit Image(SpriteRef picture = nullptr) : sprite(std::move(picture)) {}
    explicit Image(std::string_view spritePath) : sprite(LoadSprite(spritePath)) {}

    [[nodiscard]] float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

    /// Gives the object its sprite's size; does nothing without a sprite.
    void SetNativeSize();

    void Draw(Painter& painter) override;

    SpriteRef sprite;
    Fill fill = Fill::None;
    /// Shows the sprite as large as fits, at its own proportions.
    bool preserveAspect = false;

private:
    [[nodiscard]] Rect DrawnRect() const;
    void DrawSlices(Painter& painter, const Rect& rect) const;
    void DrawSector(Painter& painter, const Rect& rect) const;

    float fillAmount_ = 1;
};

}  // namespace brevanta
