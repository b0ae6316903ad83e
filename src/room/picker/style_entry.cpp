/*
 * Fills one entry of the style picker and animates it while it is selected. Pulse starts endless
 * swings of its scale, which run until Calm stops them.
 */
#include "room/picker/style_entry.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/anim/tween.h"
#include "tutorial/tutorial.h"

namespace brevanta {
namespace {

void Swing(Object& object, float scale, float seconds) {
    // An endless swing can be stopped at any size, so stopping it restores the scale of 1.
    Tween::Scale(object, scale, seconds).SetLoops(Tween::kEndless, Loop::BackAndForth).OnStop([&object] {
        object.SetScale(1);
    });
}

}  // namespace

void StyleEntry::Show(const ItemLevelSprite& style) {
    picture->sprite = style.sprite;
    picture->SetNativeSize();
    // Fits the longer side to kPixelsPerUnit and keeps the proportions: at 100, a sprite of 200 by
    // 50 is scaled by 0.5.
    if (style.sprite)
        picture->Owner().SetScale(kPixelsPerUnit / std::max(style.sprite->size.x, style.sprite->size.y));
    lockText->SetText(fmt::format("Level\n{}", style.unlockValue));
    ShowPrice(style.price);
}

void StyleEntry::SetLocked(bool locked) {
    button->SetInteractable(!locked);
    lockText->Owner().SetActive(locked);
}

void StyleEntry::ShowPrice(int coins) {
    // A price of 0 hides the tag, which is also how a bought style is shown.
    price->SetText(coins == 0 ? "" : std::to_string(coins));
    priceBack->SetActive(coins != 0);
}

void StyleEntry::Pulse() {
    if (tutorial::IsDone()) Swing(Owner(), 1.2f, 0.5f);
    Swing(Owner(), 0.9f, 1);
}

void StyleEntry::Calm() {
    Current<Tweens>().Stop(Owner());
}

}  // namespace brevanta
