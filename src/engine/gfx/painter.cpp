/*
 * Turns what a drawable paints into quads in screen coordinates and hands them to the draw list in
 * pieces. Paint sets up the state for one drawable, runs its Draw and flushes what remains. Each
 * drawing call first makes sure that the piece under way fits, through Begin or, for shapes, a
 * check of its own, and flushes it if not. The quads then pass through KeepLastQuad, which drops,
 * measures and clips them. Colour is fixed in the ink before a quad is added.
 */
#include "engine/gfx/painter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/fault.h"
#include "engine/gfx/drawable.h"
#include "engine/gfx/material.h"
#include "engine/gfx/shader.h"
#include "engine/scene/object.h"

namespace brevanta {
namespace {

/// How far a shader is taken to move a corner at most, in screen pixels.
constexpr float kDisplacementReach = 60;

Rect BoundsOf(const Quad& q) {
    return {glm::min(glm::min(q[0].position, q[1].position), glm::min(q[2].position, q[3].position)),
            glm::max(glm::max(q[0].position, q[1].position), glm::max(q[2].position, q[3].position))};
}

Rect Grown(const Rect& rect, Vec2 margin) {
    return {rect.min - margin, rect.max + margin};
}

/// The part of the rectangle between two fractions of it.
Rect Portion(const Rect& rect, Vec2 from, Vec2 to) {
    // Fractions below 0 or above 1 reach beyond the rectangle, which AddSpriteRect uses for its
    // margin.
    return {glm::mix(rect.min, rect.max, from), glm::mix(rect.min, rect.max, to)};
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

}  // namespace

// The list must already have a pass.
void Painter::Paint(Drawable& drawable, const Setting& setting) {
    const Pass& pass = list_.Passes().back();
    toScreen_ = pass.worldToScreen * drawable.Owner().ToWorld();
    // The root of the determinant is the mean scale: an object stretched 2 times one way and 8
    // times the other counts as 4.
    screenScale_ = std::sqrt(std::abs(toScreen_.x.x * toScreen_.y.y - toScreen_.x.y * toScreen_.y.x));
    // Written as a negation so that it turns away NaN as well as an object flattened to nothing.
    if (!(screenScale_ > 0)) return;

    groupAlpha_ = setting.alpha;
    color_ = drawable.color.WithAlpha(drawable.color.a * setting.alpha);
    material_ = drawable.material && drawable.material->GetShader() ? drawable.material.get() : nullptr;
    isClipped_ = setting.clip != nullptr;
    visible_ = pass.viewport;
    // A shader may move a corner into view from outside. The clip is applied afterwards, so it is
    // not widened.
    if (material_ && material_->GetShader()->displaces) visible_ = Grown(visible_, Vec2(kDisplacementReach));
    if (isClipped_) visible_ = visible_.Intersection(pass.worldToScreen.Bounds(*setting.clip));

    drawable.paintedPixelSize_ = setting.pixelSize;
    try {
        drawable.Draw(*this);
        Flush();
    } catch (const std::exception& error) {
        // Quads not yet flushed are dropped with the fault; pieces already in the list stay, and
        // the next drawable goes on as usual.
        quads_.clear();
        ReportFault("drawing " + drawable.Owner().Path(), error);
    }
    drawable.paintedPixelSize_ = 0;
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& placement, Color tint) {
    if (sprite.content.IsEmpty() || !Begin(&sprite, tint)) return;
    AddSpriteRect(toScreen_ * placement,
                  {sprite.content.min - sprite.pivot, sprite.content.max - sprite.pivot}, sprite.uv);
}

void Painter::DrawPatch(const Sprite& sprite, const Rect& source, const Rect& target, Color tint) {
    if (sprite.content.IsEmpty() || !Begin(&sprite, tint)) return;
    // A source without width or height is still drawn: it is the middle of a border that takes all the
    // sprite.
    if (Encloses(sprite.content, source)) {
        return AddSpriteRect(toScreen_, target, sprite.UvOf(source));
    }
    // For a source from 0 to 100, content from 20 to 80 and a target 50 wide, the fractions are
    // 0.2 and 0.8, so the patch covers 10 to 40 of the target.
    const Rect held = source.Intersection(sprite.content);
    if (held.IsEmpty()) return;
    AddSpriteRect(
        toScreen_,
        Portion(target, (held.min - source.min) / source.Size(), (held.max - source.min) / source.Size()),
        sprite.UvOf(held));
}

void Painter::DrawTriangle(const Sprite* sprite, const std::array<MeshVertex, 3>& corners, Color tint) {
    if ((sprite && sprite->content.IsEmpty()) || !Begin(sprite, tint)) return;
    const auto vertex = [&](const MeshVertex& corner) {
        const Vec2 uv = sprite ? sprite->UvAt(corner.uv * sprite->size) : corner.uv;
        return Vertex{toScreen_.Point(corner.position), uv, ink_};
    };
    // A triangle is a quad whose last corner is doubled.
    const Quad quad{vertex(corners[0]), vertex(corners[1]), vertex(corners[2]), vertex(corners[2])};
    if (!sprite || material_) return AddQuad(quad);

    // Beyond the sprite's content lie its neighbours in the atlas.
    const Rect held{glm::min(sprite->uv.min, sprite->uv.max), glm::max(sprite->uv.min, sprite->uv.max)};
    // The clipped parts are appended, so those of the triangle before must go first.
    trimmed_.clear();
    AppendClipped(quad, &Vertex::uv, held, trimmed_);
    for (const Quad& part : trimmed_) AddQuad(part);
}

void Painter::FillRect(const Rect& rect, Color tint) {
    if (Begin(nullptr, tint)) AddSpriteRect(toScreen_, rect, {{0, 0}, {1, 1}});
}

void Painter::DrawShape(const FieldShape& shape, Color color) {
    color.a *= groupAlpha_;
    if (color.a < kFaintestAlpha) return;
    // The piece keeps a pointer to the shape's texture until it is flushed, so the shape has to
    // live that long.
    if (quads_.empty() || !piece_.texture || *piece_.texture != shape.texture) {
        Flush();
        piece_ = {.texture = &shape.texture};
    }
    constexpr float kSharpest = std::numeric_limits<std::uint16_t>::max();
    ink_ = Ink::Of(color);
    ink_.edge = shape.edge;
    // The range becomes screen pixels, then steps: 0.5 units at 64 pixels per unit are 32 pixels.
    // The clamp keeps the result above zero and within 16 bits.
    ink_.sharpness = static_cast<std::uint16_t>(
        std::clamp(shape.range * screenScale_ * Ink::kSharpnessSteps, 1.f, kSharpest));
    AddRect(toScreen_, shape.rect, shape.uv);
}

bool Painter::Shows(const Rect& rect) const {
    return toScreen_.Bounds(rect).Overlaps(visible_);
}

bool Painter::Begin(const Sprite* sprite, Color tint) {
    const Color color = color_ * tint;
    if (color.a < kFaintestAlpha) return false;
    // The ink is worked out again only when the colour changes.
    if (!(color == inkColor_)) {
        inkColor_ = color;
        plainInk_ = Ink::Of(color);
    }
    ink_ = plainInk_;

    const std::shared_ptr<Texture>* texture = sprite ? &sprite->texture : nullptr;
    // Two textures are compared by what they point to. If either is missing, the pointers are
    // equal only when both are null, which is plain colour following plain colour.
    const bool isSameTexture =
        texture && piece_.texture ? *texture == *piece_.texture : texture == piece_.texture;
    // A material is also told the place and size of its sprite, so two sprites from one texture
    // cannot share a piece there.
    if (quads_.empty() || !isSameTexture || (material_ && sprite != piece_.sprite)) {
        if (!quads_.empty()) Flush();
        piece_ = {.texture = texture, .material = material_, .sprite = sprite, .isOpaque = true};
    }
    // One translucent colour or sprite makes the whole piece translucent.
    piece_.isOpaque = piece_.isOpaque && color.a >= 1 && (!sprite || sprite->isOpaque);
    return true;
}

void Painter::Flush() {
    if (!quads_.empty()) {
        piece_.quads = quads_;
        // The bounds were measured before the shader moves anything, so they grow by as far as it
        // may reach.
        if (piece_.material && piece_.material->GetShader()->displaces) {
            piece_.bounds = Grown(piece_.bounds, Vec2(kDisplacementReach));
        }
        list_.Add(piece_);
        quads_.clear();
    }
    // The texture belongs to the caller and may be gone by the next call, so the pointer must not
    // be kept for comparison.
    piece_.texture = nullptr;
}

void Painter::AddSpriteRect(const Affine& toScreen, const Rect& rect, const Rect& uv) {
    if (!material_) return AddRect(toScreen, rect, uv);

    const Shader& shader = *material_->GetShader();
    // The margin as a share of the rectangle; only what shows a whole sprite has one.
    Vec2 margin{0, 0};
    if (const Sprite* sprite = piece_.sprite; sprite && shader.margin > 0) {
        const Vec2 share = uv.Size() / sprite->uv.Size();
        // Slightly less than 1 allows for rounding. A margin of 5 pixels around content of 100 by
        // 50 is (0.05, 0.1).
        if (std::min(share.x, share.y) > 0.999f) margin = shader.margin / sprite->content.Size();
    }
    // The grid covers the margin too: with 0.05 and two columns a step is 0.55, and the columns
    // run from -0.05 to 0.5 and from 0.5 to 1.05.
    const Vec2 step = (1.f + 2.f * margin) / Vec2(shader.grid);
    for (int row = 0; row < shader.grid.y; ++row) {
        for (int column = 0; column < shader.grid.x; ++column) {
            const Vec2 from = Vec2(column, row) * step - margin;
            const Vec2 to = Vec2(column + 1, row + 1) * step - margin;
            AddRect(toScreen, Portion(rect, from, to), Portion(uv, from, to));
        }
    }
}

// Corners go round from the minimum, and each takes the texture coordinate of the same corner.
void Painter::AddRect(const Affine& toScreen, const Rect& rect, const Rect& uv) {
    quads_.push_back({Vertex{toScreen.Point(rect.min), uv.min, ink_},
                      Vertex{toScreen.Point({rect.max.x, rect.min.y}), {uv.max.x, uv.min.y}, ink_},
                      Vertex{toScreen.Point(rect.max), uv.max, ink_},
                      Vertex{toScreen.Point({rect.min.x, rect.max.y}), {uv.min.x, uv.max.y}, ink_}});
    KeepLastQuad();
}

void Painter::AddQuad(const Quad& quad) {
    quads_.push_back(quad);
    KeepLastQuad();
}

// Expects the new quad at the end of the list, already in screen coordinates. Only the visible
// part counts towards the bounds of the piece, and the first quad starts them afresh.
void Painter::KeepLastQuad() {
    const Rect bounds = BoundsOf(quads_.back());
    const Rect seen = bounds.Intersection(visible_);
    if (seen.IsEmpty()) return quads_.pop_back();
    piece_.bounds = quads_.size() == 1
                        ? seen
                        : Rect{glm::min(piece_.bounds.min, seen.min), glm::max(piece_.bounds.max, seen.max)};
    // Without a clip, a quad that overhangs the viewport is kept whole.
    if (isClipped_ && seen != bounds) {
        // Copied out first, because the clipped parts are appended to the very list that held it.
        const Quad whole = quads_.back();
        quads_.pop_back();
        AppendClipped(whole, &Vertex::position, visible_, quads_);
    }
}

}  // namespace brevanta
