/*
 * Drives the hands that point at orders and buttons, the prompt and figures of the dialogue, and
 * the skipping of the story. The components do not call each other; the order hints read the
 * player's data and the order panel. TutorialDialogue switches EnableAfter and
 * TutorialEnableChracter off and on to restart them.
 */
#include "tutorial/tutorial_hints.h"

#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "factory/factory_manager.h"
#include "factory/machines/factory_machine.h"
#include "orders/material_popup.h"
#include "orders/order_panel.h"
#include "orders/order_rules.h"
#include "orders/task_slot.h"
#include "tutorial/tutorial_manager.h"

namespace brevanta {
namespace {

/// Where a hand goes over something that it points at.
constexpr Vec2 kHandAbove{0, 0.2f};

/// The first collect hint, by the rule of the run.
struct CollectHintSlot {
    Handle<TutorialCollectMaterialHint> instance;
};

bool IsMaterialPopupShowing() {
    const Handle<OrderPanel> panel = OrderPanel::Instance();
    return panel && panel->materialPopup && panel->materialPopup->IsMaterialPopupShowing();
}

/// Past the middle of its opening, or open.
bool IsMaterialPopupHalfOpen() {
    constexpr float kHalfOpenScale = 0.5f;
    const Handle<OrderPanel> panel = OrderPanel::Instance();
    return panel && panel->materialPopup && panel->materialPopup->Owner().Scale().x > kHalfOpenScale;
}

/// The first piece of the open order that is lit up and not yet made. The row's last child, which is never
/// pointed at, is the card of the next pickup order: every slot before it is looked at.
const Object* FirstSlotToCraft() {
    const Handle<OrderPanel> panel = OrderPanel::Instance();
    if (!panel || panel->slots.empty() || !panel->slots.front()) return nullptr;
    const Object* row = panel->slots.front()->Owner().Parent();
    if (!row) return nullptr;
    // With four children the first three are looked at, and with one child or none the loop does
    // not run.
    for (int i = 0; i + 1 < row->ChildCount(); ++i) {
        const Object& child = row->Child(i);
        const TaskSlot* slot = child.Get<TaskSlot>();
        if (slot && child.IsActiveInHierarchy() && slot->highlight->IsActive() &&
            !slot->finishCheck2->IsActive())
            return &child;
    }
    return nullptr;
}

}  // namespace

Handle<TutorialCollectMaterialHint> TutorialCollectMaterialHint::Instance() {
    return Current<CollectHintSlot>().instance;
}

void TutorialCollectMaterialHint::OnCreate() {
    Handle<TutorialCollectMaterialHint>& instance = Current<CollectHintSlot>().instance;
    if (instance && instance.Get() != this) {
        // The first instance keeps the slot; the flag stops a later one from clearing it in
        // OnDestroy.
        bSkipDestroy = true;
    } else {
        instance = this;
    }
}

void TutorialCollectMaterialHint::OnUpdate() {
    fTimer += Current<Clock>().Delta();
    if (fTimer < intervalTimer + 2) return;
    // The wait begins again even when there is no factory. An intervalTimer of 3 gives a round
    // about every 5 seconds.
    fTimer = 0;
    const Handle<FactoryManager> factory = FactoryManager::Instance();
    if (!factory) return;
    for (const Handle<FactoryMachine>& machine : factory->factoryMachines) {
        if (machine) machine->hints->TutorialShowCollectHint();
    }
}

void TutorialCollectMaterialHint::OnDestroy() {
    if (!bSkipDestroy) Current<CollectHintSlot>().instance = nullptr;
}

// Outside the order view this sets the hand on the order, inside it the hand on the next piece to
// craft. taskEnable records the outcome, so that OnUpdate can bring the task hand back once the
// material popup has closed.
void TutorialOrderHint::OnMaterialChanged() {
    PlayerData& player = Player();
    if (!player.isViewOrder) {
        orderEnable = IsOrder1AnyTaskHighlight(player);
        if (tutorialOrderHand) tutorialOrderHand->SetActive(orderEnable);
        return;
    }
    taskEnable = false;
    if (!tutorialTaskHand) return;
    if (const Object* slot = FirstSlotToCraft()) {
        tutorialTaskHand->SetPosition(slot->Position() + kHandAbove);
        tutorialTaskHand->SetActive(true);
        taskEnable = true;
        return;
    }
    tutorialTaskHand->SetActive(false);
}

void TutorialOrderHint::OnStart() {
    Tracking().AddTracking(Player().material, *this, &TutorialOrderHint::OnMaterialChanged);
    OnMaterialChanged();
    prevViewOrder = Player().isViewOrder;
}

void TutorialOrderHint::OnUpdate() {
    const bool isViewOrder = Player().isViewOrder;
    // Tracking watches the material, not the view, so a change of view has to be noticed here.
    if (isViewOrder != prevViewOrder) {
        OnMaterialChanged();
        prevViewOrder = isViewOrder;
    }
    if (isViewOrder) {
        if (tutorialOrderHand) tutorialOrderHand->SetActive(false);
        if (!tutorialTaskHand) return;
        if (IsMaterialPopupShowing()) {
            tutorialTaskHand->SetActive(false);
        } else if (taskEnable) {
            tutorialTaskHand->SetActive(true);
        }
    } else if (tutorialTaskHand) {
        tutorialTaskHand->SetActive(false);
    }
}

void TutorialOrderHint::OnDisable() {
    if (tutorialTaskHand) tutorialTaskHand->SetActive(false);
    if (tutorialOrderHand) tutorialOrderHand->SetActive(false);
    Log::Info("Try to remove tracking on material. This is safe work.");
    Tracking().RemoveTracking(Player().material, *this);
    Log::Info("End remove tracking on material. This is safe work.");
}

void TutorialOrderHint1::Restart() {
    // The direct call restarts the countdown even when the component is already enabled. Running
    // OnEnable twice does no harm, since it only sets the same values again.
    OnEnable();
    SetEnabled(true);
}

void TutorialOrderHint1::OnEnable() {
    show = true;
    timer = countDown;
    if (tutorialTaskHand) tutorialTaskHand->SetActive(false);
}

void TutorialOrderHint1::OnUpdate() {
    if (timer > 0) {
        timer -= Current<Clock>().Delta();
        return;
    }
    if (!tutorialTaskHand) return;
    const Handle<OrderPanel> panel = OrderPanel::Instance();
    // The hand is placed only when it is about to change state, and keeps that place while it
    // shows. After the popup has hidden it, it is placed afresh.
    if (tutorialTaskHand->IsActive() != show && panel && !panel->slots.empty() && panel->slots.front())
        tutorialTaskHand->SetPosition(panel->slots.front()->Owner().Position() + kHandAbove);
    tutorialTaskHand->SetActive(show);
    // Comes after the hand is shown, so that the popup has the last word within the same frame.
    if (IsMaterialPopupHalfOpen()) tutorialTaskHand->SetActive(false);
}

void TutorialOrderHint1::OnDisable() {
    if (tutorialTaskHand) tutorialTaskHand->SetActive(false);
    timer = 0;
    show = false;
}

void TutorialOrderClaimHint::OnUpdate() {
    if (!claimButton || !tutorialHand) return;
    if (!claimButton->IsInteractable()) {
        fTimer = 0;
        tutorialHand->SetActive(false);
        return;
    }
    // The time counts only while the button can be used, and a break starts it from 0. Past
    // timeToShow it stops growing, but the hand is still placed in each update and so follows a
    // moving button.
    if (fTimer < timeToShow) fTimer += Current<Clock>().Delta();
    if (fTimer < timeToShow) return;
    tutorialHand->SetPosition(claimButton->Owner().Position() + kHandAbove);
    tutorialHand->SetActive(true);
}

void EnableAfter::OnEnable() {
    CallAfter(Seconds{timer}, [this] {
        if (!Owner().IsActiveInHierarchy()) return;
        if (Object* prompt = Owner().Find("TapContinue")) prompt->SetActive(true);
    });
}

// flipX and vStart are applied at this moment, so they must be set before the component is
// enabled, as TutorialDialogue::Say does.
void TutorialEnableChracter::OnEnable() {
    if (character) {
        character->Owner().SetActive(true);
        character->flipX = flipX;
        character->Owner().SetLocalPosition(vStart);
    }
    if (firstDelay > 0) {
        Play("idle");
        CallAfter(Seconds{firstDelay}, [this] { StartSoon(); });
        // The first random choice comes 5 seconds after the idle animation begins. With a
        // firstDelay of 1 and an idleAfter of 2, the start animation plays at 1, idle at 3 and the
        // choice falls at 8.
        fTimer = idleAfter + 5 + firstDelay;
    } else {
        Play(startAnimation);
        IdleSoon();
        fTimer = idleAfter + 5;
    }
}

void TutorialEnableChracter::OnUpdate() {
    if (randomAnimation.empty()) return;
    fTimer -= Current<Clock>().Delta();
    if (fTimer > 0) return;
    Random& random = Current<Random>();
    Play(random.Int(0, 2) == 0 ? randomAnimation : idleAnimation);
    fTimer = static_cast<float>(random.Int(3, 7));
}

void TutorialEnableChracter::OnDisable() {
    if (character) character->Owner().SetActive(false);
}

void TutorialEnableChracter::Play(const std::string& animation) {
    if (character && !animation.empty()) character->PlayLooping(0, animation);
}

void TutorialEnableChracter::StartSoon() {
    Play(startAnimation);
    IdleSoon();
}

void TutorialEnableChracter::IdleSoon() {
    CallAfter(Seconds{idleAfter}, [this] {
        if (character && character->Owner().IsActiveInHierarchy()) Play(idleAnimation);
    });
}

// Enabling this component is the skip itself: it sends the tutorial to kFirstPlayStep, unmutes
// music and sound, and disables itself so that it can be enabled again. Both events are sent even
// when there is no manager.
void SkipStory::OnEnable() {
    if (const Handle<TutorialManager> manager = TutorialManager::Instance())
        manager->NextStepMySelf(nullptr, true, false, kFirstPlayStep);
    if (const Handle<SoundManager> sound = SoundManager::Instance()) {
        sound->SetMuteMusic(false);
        sound->SetMuteSound(false);
    }
    SetEnabled(false);
    ServiceCenter::Instance()->AnalyticTracking(TUTORIALTRACKINGEVENTS::Skip_story);
    ServiceCenter::Instance()->AnalyticTracking(TUTORIALTRACKINGEVENTS::Finished_Story);
}

}  // namespace brevanta
