/*
 * Gives furniture its blinking and tap reports, and flowers an outline of the range they may move
 * in. The outline's points are set in `OnStart`, relative to the item's origin; dragging only
 * switches it on and off.
 */
#include "room/items/furniture.h"

#include "engine/anim/tween.h"
#include "engine/base/log.h"

namespace brevanta {
namespace {

constexpr float kBlinkSeconds = 0.5f;
/// A range that is thinner than this is a line.
constexpr float kThinnestBox = 0.001f;

std::vector<Vec2> OutlineOf(Vec2 origin, Vec2 min, Vec2 max) {
    const Vec2 size = glm::abs(max - min);
    // A range from (0, 0) to (3, 0) has no height, so it becomes a line of two points instead of a
    // box with four corners.
    if (size.x < kThinnestBox || size.y < kThinnestBox) return {origin + min, origin + max};
    return {origin + min, origin + Vec2(max.x, min.y), origin + max, origin + Vec2(min.x, max.y)};
}

}  // namespace

void Furniture::BlinkImage(bool on) {
    SpriteRenderer& art = GetSpriteRenderer();
    if (on) {
        Tween::Fade(art, art.color.a / 2, kBlinkSeconds).SetLoops(Tween::kEndless, Loop::BackAndForth);
    } else {
        // The fade loops without end, so it has to stop before the colour is restored, or it would
        // go on changing the alpha.
        Current<Tweens>().Stop(art);
        art.color = kWhite;
    }
}

void Furniture::Tapped(std::string_view how) {
    Log::Info("{} {}", itemType == ItemType::PIECE ? "Piece" : "Decor", how);
    if (!isEditMode) onTap.Raise();
}

void FlowerItem::OnStart() {
    Furniture::OnStart();
    // A flower that leaves early here has no `lineRenderer`, and `ShowRange` then does nothing.
    if (isStored || moveType != MoveType::MOVEABLE_RANGE) return;
    if (const Object* range = Owner().Find("Range")) lineRenderer = range->Get<LineRenderer>();
    if (!lineRenderer) return;
    lineRenderer->points = OutlineOf(GetOriginPosition(), moveRangeMin, moveRangeMax);
    ShowRange(false);
}

void FlowerItem::StartDrag() {
    ShowRange(true);
    Furniture::StartDrag();
}

void FlowerItem::EndDrag() {
    ShowRange(false);
    Furniture::EndDrag();
}

void FlowerItem::ShowRange(bool show) {
    if (lineRenderer) lineRenderer->Owner().SetActive(show);
}

}  // namespace brevanta
