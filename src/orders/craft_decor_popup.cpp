/*
 * Runs the popup in which dragged materials become a decor piece. ShowPopup resets everything and
 * starts a looping hand hint; FinishCraft ends the hint and plays a timed sequence whose last step
 * calls the caller's callback. Closing the popup does not stop that sequence. The camera is held
 * from opening until the drop or the closing.
 */
#include "orders/craft_decor_popup.h"

#include "core/sound/sound_manager.h"
#include "orders/material_ui_drag.h"
#include "platform/preferences.h"
#include "ui/cameras/camera_panning.h"
#include "ui/duration_text.h"
#include "ui/kit/style.h"
#include "ui/template_list.h"

namespace brevanta {
namespace {

/// 1 once the player has seen the popup.
constexpr std::string_view kFirstCraftKey = "First_Craft_Ever";
constexpr float kFirstHintDelay = 0.25f;
constexpr float kLaterHintDelay = 5;
constexpr float kHandSeconds = 1;
constexpr float kHandRestSeconds = 2;

constexpr float kWorkingSeconds = 1;
constexpr float kGlowSeconds = 0.5f;

// Does nothing when there is no camera panning. Letting go also clears _isCuongChePanning, which
// holding leaves alone.
void HoldCamera(bool isHeld) {
    const Handle<CameraPanning> panning = CameraPanning::INSTANCE();
    if (!panning) return;
    panning->SetIsCanPanning(!isHeld);
    if (!isHeld) panning->_isCuongChePanning = false;
}

}  // namespace

void CraftDecorPopup::ShowPopup(const Ingredients& ingredients, SpriteRef decorSprite, int time,
                                std::function<void()> callback) {
    // A craft goes on when something else closes the popup, and must not end in the middle of this one.
    crafting_.Complete();
    // Opens the guard in FinishCraft again, so this craft can be finished once.
    IsCompleted = false;
    HoldCamera(true);
    PlaySound(&SoundManager::popupSound);

    PutMaterialsBack();
    for (int i = 0; i < kMostMaterialsOfATask; ++i) {
        materials[i]->sprite = ingredients[i].icon;
        // A place without an icon disappears as a whole, because the icon's parent is the slot.
        materials[i]->Owner().Parent()->SetActive(ingredients[i].icon != nullptr);
        materialTexts[i]->SetText(FormatAmount(ingredients[i].amount));
    }
    decorImage->sprite = std::move(decorSprite);
    // Stays grey until the sequence in FinishCraft sets it to white.
    decorImage->color = kit::kGrey;
    decorTimerText->SetText(TwoUnitDuration(time, LargestUnit::Minutes));
    // Replaced only after the earlier craft was completed above, because that craft's last step
    // reads this same member. Set sooner, the old craft would call the new callback.
    callbackAction = std::move(callback);

    ShowWorking(false);
    ShowFinished(false);
    instructions->SetActive(true);
    onlooker->SetActive(false);
    Owner().SetActive(true);
    StartHandHint();
}

void CraftDecorPopup::ClosePopup() {
    UnlockPanning();
    HoldCamera(false);
    PlaySound(&SoundManager::buttonSound);
    Owner().SetActive(false);
    PlaySound(&SoundManager::popupSound);
    // Written on closing and not on opening, so StartHandHint still sees the first time while the
    // popup is first shown.
    Current<Preferences>().SetInt(kFirstCraftKey, 1);
    StopHandHint();
}

void CraftDecorPopup::CloseIfShowing() {
    if (IsShowing()) ClosePopup();
}

void CraftDecorPopup::FinishCraft() {
    // Sets the flag and reads its old value in one step; a second drop returns here, so the
    // callback cannot run twice for one craft.
    if (std::exchange(IsCompleted, true)) return;
    HoldCamera(false);
    PlaySound(&SoundManager::craftDragMaterialSound);
    StopHandHint();
    for (const Handle<Image>& icon : materials) icon->Owner().Parent()->SetActive(false);
    instructions->SetActive(false);
    onlooker->SetActive(true);
    // Locked until the sequence ends. CloseIfShowing can still close the popup meanwhile.
    closeButton->SetInteractable(false);
    craftingFx->Play();
    ShowWorking(true);

    // After 1 second the piece gets its colours and the glow, and the machine rests. At 1.5
    // seconds the glow goes, the buttons come, and the callback runs last, when the popup already
    // shows its finished state.
    crafting_ = Tween::Sequence(*this)
                    .AppendInterval(kWorkingSeconds)
                    .AppendCallback([this] {
                        decorImage->color = kWhite;
                        fxDecorImage->SetActive(true);
                        Nudge(decorImage->Owner());
                        ShowWorking(false);
                    })
                    .AppendInterval(kGlowSeconds)
                    .AppendCallback([this] {
                        closeButton->SetInteractable(true);
                        fxDecorImage->SetActive(false);
                        ShowFinished(true);
                        if (callbackAction) callbackAction();
                    });
}

void CraftDecorPopup::PutMaterialsBack() {
    for (const Handle<Image>& icon : materials) icon->Owner().SetLocalPosition({0, 0});
}

Routine CraftDecorPopup::CloseAfter(float seconds) {
    co_yield Seconds{seconds};
    ClosePopup();
}

// With 3 it shows three, two and one for a second each and then hides the text. With zero or less
// it hides the text at once.
Routine CraftDecorPopup::CountDown(int seconds) {
    decorTimerText->Owner().SetActive(true);
    for (; seconds > 0; --seconds) {
        decorTimerText->SetText(MinutesAndSeconds(seconds));
        co_yield Seconds{1};
    }
    decorTimerText->Owner().SetActive(false);
}

void CraftDecorPopup::ShowWorking(bool isWorking) {
    craftingAnim->SetActive(isWorking);
    idleAnim->SetActive(!isWorking);
}

void CraftDecorPopup::ShowFinished(bool isFinished) {
    finishFx->SetActive(isFinished);
    completeButton->Owner().SetActive(isFinished);
}

void CraftDecorPopup::StartHandHint() {
    // Ends an earlier hint first, so that two endless loops never move the same hand.
    StopHandHint();
    const bool isFirst = Current<Preferences>().GetInt(kFirstCraftKey) == 0;
    const auto showTheWay = [this] {
        dragHand->SetActive(true);
        dragHand->SetPosition(materials[0]->Owner().Parent()->Position());
        // The target is a local position, so the hand and the machine need the same parent for the
        // hand to end on it. The move takes as long as the interval that follows this step.
        Tween::LocalMove(*dragHand, craftMachine->LocalPosition(), kHandSeconds);
    };
    handHint_ = Tween::Sequence(*this)
                    .AppendCallback(showTheWay)
                    .AppendInterval(kHandSeconds)
                    .AppendCallback([this] { dragHand->SetActive(false); })
                    .AppendInterval(kHandRestSeconds)
                    .OnUpdate([this] {
                        // Checked on each update, because the loop may show the hand again while
                        // the player is still dragging.
                        if (IsMaterialDrag) dragHand->SetActive(false);
                    })
                    .SetDelay(isFirst ? kFirstHintDelay : kLaterHintDelay)
                    .SetLoops(Tween::kEndless)
                    .SetId("CraftHandHint");
}

void CraftDecorPopup::StopHandHint() {
    handHint_.Stop();
    // The hand's move is a tween of its own and not part of the sequence, so stopping handHint_
    // alone would let it run on.
    Current<Tweens>().Stop(*dragHand);
    dragHand->SetActive(false);
}

}  // namespace brevanta
