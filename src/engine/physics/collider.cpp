/*
 * Turns the lengths of colliders into world shapes and keeps the list in `Physics` in step with
 * which colliders are enabled.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/gfx/sprite_renderer.h"
#include "engine/physics/physics.h"

namespace brevanta {
namespace {

Shape PolygonUnder(const Affine& toWorld, std::vector<Vec2> corners) {
    for (Vec2& corner : corners) corner = toWorld.Point(corner);
    return {std::move(corners)};
}

}  // namespace

void Collider::OnEnable() {
    Current<Physics>().Add(*this);
}

void Collider::OnDisable() {
    Current<Physics>().Remove(*this);
}

void BoxCollider::FitToSprite() {
    const SpriteRenderer* renderer = Owner().Get<SpriteRenderer>();
    if (!renderer || !renderer->sprite) return;
    const Rect bounds = renderer->LocalBounds();
    // The pivot need not be the middle of the sprite, so the offset is set too; later changes of
    // the sprite are not followed.
    offset = bounds.Center();
    size = bounds.Size();
}

Shape BoxCollider::ShapeUnder(const Affine& toWorld) const {
    const Vec2 half = size / 2.f;
    return PolygonUnder(toWorld, {-half, {half.x, -half.y}, half, {-half.x, half.y}});
}

Shape CircleCollider::ShapeUnder(const Affine& toWorld) const {
    // The lengths of the axes are the scales: radius 0.5 under scales 2 and 3 gives 1.5.
    return {{toWorld.origin}, radius * std::max(glm::length(toWorld.x), glm::length(toWorld.y))};
}

Shape PolygonCollider::ShapeUnder(const Affine& toWorld) const {
    return PolygonUnder(toWorld, corners);
}

}  // namespace brevanta
