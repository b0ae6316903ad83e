#include "room/delivery/decor_ui_drag.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "engine/gfx/material.h"
#include "room/items/item.h"
#include "room/items/item_movement.h"
#include "room/items/listeners.h"

namespace brevanta {
namespace {

constexpr float kPictureSide = 110;
constexpr float kCarriedScale = 0.9f;
constexpr float kGrowSeconds = 0.1f;
/// In front of the furniture that is on its spots.
constexpr float kDroppedDepth = -2.5f;
constexpr Color kSafeOutline = Color::Hex(0x8dff6e);

}  // namespace

DecorUIDrag& DecorUIDrag::MakeCard(const Object& original, Object& list, Item& item, SpriteRef sprite) {
    Object& card = original.Clone(&list);
    card.name = "UI_" + item.Owner().name;
    DecorUIDrag& drag = card.Add<DecorUIDrag>();
    drag.item = item;

    Image& picture = drag.Picture();
    picture.sprite = std::move(sprite);
    picture.SetNativeSize();
    const Vec2 size = picture.Owner().Size();
    picture.Owner().SetScale(kPictureSide / std::max({size.x, size.y, 1.f}));
    card.SetActive(true);
    return drag;
}

Image& DecorUIDrag::Picture() const {
    return Owner().Child(0).Require<Image>();
}

void DecorUIDrag::OnBeginDrag(const PointerEvent& /*event*/) {
    canDrag = true;
    vVel = {0, 0};
    fInitLength = glm::distance(item->GetOriginPosition(), Owner().Position());

    Object& card = Owner();
    card.SetParent(&card.Root());
    card.SetScale(1);
    if (Image* plate = card.Get<Image>()) plate->color = kClear;

    Image& picture = Picture();
    Current<Tweens>().Stop(picture.Owner());
    picture.color = kWhite;
    if (picture.sprite) picture.Owner().SetPivot(picture.sprite->pivot / picture.sprite->size);
    picture.Owner().SetLocalPosition({0, 0});
    if (uiDragOutline) {
        uiDragOutline->sprite = picture.sprite;
        uiDragOutline->Owner().SetActive(true);
    }
    if (const auto sounds = SoundManager::Instance()) sounds->PlayPositioningSound();
}

void DecorUIDrag::OnDrag(const PointerEvent& event) {
    if (!canDrag) return;
    const Vec2 landing = LandingPoint(event.position);
    Owner().SetPosition(landing);
    ShowOutline();

    const float distance = glm::distance(item->GetOriginPosition(), landing);
    const float closeness = std::max(fInitLength - distance, 0.f);
    const bool isSafe = distance <= Item::kSnapDistance;
    if (uiDragOutline) uiDragOutline->OwnMaterial().SetColor("_Color", isSafe ? kSafeOutline : kWhite);
    if (const auto listener = ItemListener::Instance()) {
        listener->OnItemDragged(*item, closeness, fInitLength, isSafe);
    }
    if (const auto sounds = SoundManager::Instance())
        sounds->PositioningSound(Clamp01(closeness / fInitLength));
}

void DecorUIDrag::OnEndDrag(const PointerEvent& event) {
    if (!std::exchange(canDrag, false)) return;
    Owner().SetActive(false);
    if (uiDragOutline) uiDragOutline->Owner().SetActive(false);

    Object& piece = item->Owner();
    piece.SetActive(true);
    item->isAvailable = true;
    piece.SetPosition(LandingPoint(event.position));
    piece.SetWorldDepth(kDroppedDepth);
    item->Drop();
    if (const auto sounds = SoundManager::Instance()) sounds->StopPositioningSound();
}

// The picture goes on growing while the pointer rests.
void DecorUIDrag::OnUpdate() {
    if (!canDrag) return;
    Object& picture = Picture().Owner();
    picture.SetScale(
        SmoothDamp(picture.Scale(), Vec2{kCarriedScale}, vVel, kGrowSeconds, Current<Clock>().Delta()));
    ShowOutline();
}

Vec2 DecorUIDrag::LandingPoint(Vec2 pointer) const {
    const Rect room = mainCamera->PixelRect();
    return uiCamera->ScreenToWorld(glm::clamp(pointer + kCarryOffset * kPixelsPerUnit, room.min, room.max));
}

void DecorUIDrag::ShowOutline() {
    if (!uiDragOutline) return;
    uiDragOutline->Owner().SetPosition(Owner().Position());
    uiDragOutline->Owner().SetScale(Picture().Owner().Scale());
}

}  // namespace brevanta
