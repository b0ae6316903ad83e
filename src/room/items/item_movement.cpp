/*
 * Moves a dragged item to the pointer under the rule of its `moveType`. A place that the rule
 * refuses leaves the item where it last stood, so it waits at the border until the pointer is back
 * at an allowed place.
 */
#include "room/items/item_movement.h"

#include "engine/gfx/camera.h"
#include "room/items/item.h"

namespace brevanta {
namespace {

/// As a part of the camera's view.
constexpr Vec2 kViewMargin{0.01f, 0.025f};

// Clamping leaves a point unchanged only inside the margins: x = 0.005 would become 0.01, so it is
// out of view. Without a camera nothing is in view.
bool IsInView(Vec2 point) {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const Vec2 at = camera->WorldToViewport(point);
    return at == glm::clamp(at, kViewMargin, 1.f - kViewMargin);
}

// Tests the ends of a cross through the point, not the corners, which may stick out over the
// border of the base.
bool Holds(const Collider& base, Vec2 point, const Rect& edges) {
    return base.Contains(point + Vec2(edges.min.x, 0)) && base.Contains(point + Vec2(edges.max.x, 0)) &&
           base.Contains(point + Vec2(0, edges.min.y)) && base.Contains(point + Vec2(0, edges.max.y));
}

// The first base that holds the whole cross wins, so the order of `bases` counts, and an item
// cannot straddle two of them. Other tags than the two walls' leave the mirroring as it is.
void MoveOnBases(Item& item, Vec2 pointer, const std::vector<Handle<Collider>>& bases) {
    for (const Handle<Collider>& base : bases) {
        if (!base || !Holds(*base, pointer, item.Edges())) continue;
        item.Owner().SetPosition(pointer);
        if (base->Owner().tag == "RightWall") item.GetSpriteRenderer().flipX = item.IsLeftSide;
        if (base->Owner().tag == "LeftWall") item.GetSpriteRenderer().flipX = !item.IsLeftSide;
        return;
    }
}

}  // namespace

void FollowPointer(Item& item, Vec2 pointer, const std::vector<Handle<Collider>>& bases) {
    const Vec2 carried = pointer + kCarryOffset;
    switch (item.moveType) {
        case MoveType::STILL: break;
        case MoveType::MOVEABLE_RANGE: item.Owner().SetPosition(carried); break;
        // Takes the bare pointer, without the carry offset that the other kinds get.
        case MoveType::MOVEABLE_BASE: MoveOnBases(item, pointer, bases); break;
        case MoveType::MOVEABLE_ALL:
            if (IsInView(carried)) item.Owner().SetPosition(carried);
            break;
    }
}

Vec2 ClampedToScreen(Vec2 point) {
    const Vec2 half = kScreenSize / 2.f / kPixelsPerUnit;
    return glm::clamp(point, -half, half);
}

}  // namespace brevanta
