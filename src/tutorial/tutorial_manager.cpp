/*
 * Leads the player through numbered steps and keeps the number in the player's record. A step that
 * waits for the player is passed through `NextStep`, whether a tap, a drag, a checkpoint, a
 * timeout or a skip condition asks for it; it leaves the old step and starts `Present`, which runs
 * action steps in a row until one needs the player. A change of scene goes through `Resume`
 * instead, which may step back first. `IsProcessing` turns further passes away until `Present` has
 * opened the holes or `HideMask` has put the manager to rest.
 */
#include "tutorial/tutorial_manager.h"

#include <algorithm>
#include <utility>

#include "core/record/time_text.h"
#include "core/service_center.h"
#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "tutorial/tutorial_supporter.h"

namespace brevanta {
namespace {

// The endless check of `WatchCheckpoints` carries this id, by which `LeaveStep` can stop it.
constexpr const char* kCheckInterval = "CheckInterval";
constexpr float kPollPeriod = 0.5f;
/// How many fixed steps a target that is bound by name is waited for.
constexpr int kTargetWaits = 3;

/// The first delivery cannot be taken up in its middle: it starts over, or is behind the player.
int StepToResume(const PlayerData& player) {
    constexpr int kDeliveryBegins = 101, kDeliveryOver = 111, kFirstDelivery = 1001;
    // Both ends stay as they are. Between them, step 105 becomes 101 while order 1001 is at the
    // front of the list, and 111 when another order is there or the list is empty.
    if (player.tutorialStep <= kDeliveryBegins || player.tutorialStep >= kDeliveryOver)
        return player.tutorialStep;
    const auto& orders = player.factoryOrderDatas;
    return !orders.empty() && orders.front().id == kFirstDelivery ? kDeliveryBegins : kDeliveryOver;
}

StepRef FindStep(int number) {
    const Handle<TutorialSupporter> supporter = TutorialSupporter::Instance();
    return supporter ? supporter->GetStep(number) : nullptr;
}

void SendEventOf(const Step& step) {
    if (step.trackingEvent != TUTORIALTRACKINGEVENTS::None)
        ServiceCenter::Instance()->AnalyticTracking(step.trackingEvent);
}

// True while a step knows its target by name alone. Checkpoints count only if they are to be
// marked, and one object in their list is enough to end the wait.
bool AwaitsTarget(const Step& step) {
    const bool awaitsCheckpoints = step.IsCheckpoint() && step.isMarkCheckPoint &&
                                   step.transformsToCheck.empty() && !step.namesToCheck.empty();
    return awaitsCheckpoints || (!step.transformToFollow && !step.nameToFind.empty());
}

// An object that has not been laid out yet can measure zero, and a hole made from it would have no
// radius. A missing target is not waited for here.
bool AwaitsSize(const Handle<Object>& target) {
    return target && TutorialMasker::HoleSide(*target) <= 0;
}

}  // namespace

void TutorialManager::NextStep(Object* transform, bool skipCheck, bool firststep, int gotoStep) {
    // Polls and taps that come while a step is changing are dropped, not queued; the skip
    // condition asks again at its next poll.
    if (IsDone || IsProcessing) return;
    // A control may both report a tap and carry the listener that the steps gave it: one tap passes one step.
    const std::int64_t frame = Current<Clock>().Frame();
    if (transform && lastPasser_ == transform && lastPassFrame_ == frame) return;
    // The pointers go before the tests, and what was shown is remembered so that a failed
    // until-check can bring it back.
    const StepPointers::Shown shown = pointers_->Conceal();
    if (!IsShowing || (!currentStep && !firststep)) return HideMask();
    // Checkpoint and waiting steps do not yield to a plain tap. `CheckPoint`, the timeout and the
    // skip poll get past this line because they pass `skipCheck`.
    if (currentStep && (currentStep->IsCheckpoint() || currentStep->isWait) && !skipCheck) return;
    // A step that is not ready yet keeps pointing where it did.
    if (currentStep && currentStep->isFollowUntil && !PassesUntilCheck(*currentStep))
        return pointers_->Reveal(shown);
    if (!IsTarget(transform, skipCheck, firststep)) return;

    IsProcessing = true;
    lastPasser_ = transform;
    lastPassFrame_ = frame;
    LeaveStep();
    // From step 9, a `gotoStep` of 0 leads to 10 and one of 20 leads to 20.
    tutorialStep = gotoStep >= 1 ? gotoStep : tutorialStep + 1;
    Player().tutorialStep = tutorialStep;
    RestartRoutine(presentation_, Present(true));
}

// Counts a hit once however often it comes: with three objects wanted and `ANY` not set, hits on
// A, A and B make two, and C passes the step. The sizes are compared, so `transformsToCheck` must
// not list an object twice.
void TutorialManager::CheckPoint(Object& target) {
    if (!currentStep) return;
    const std::vector<Handle<Object>>& wanted = currentStep->transformsToCheck;
    const bool isHit = IsCheckpoint() && std::ranges::count(wanted, Handle<Object>(target)) > 0;
    if (isHit && std::ranges::count(checkpoints, Handle<Object>(target)) == 0)
        checkpoints.emplace_back(target);

    const bool isEnough =
        currentStep->checkType == Step::CheckType::ANY || checkpoints.size() == wanted.size();
    if (isHit && isEnough) NextStep(&target, true);
}

// `LeaveStep` clears the list, so the answer covers just the step in progress. A checkpoint that
// has been destroyed since is passed over.
bool TutorialManager::CheckCheckPoint(std::string_view itemName) const {
    for (const Handle<Object>& checkpoint : checkpoints) {
        for (const Object* object = checkpoint.Get(); object; object = object->Parent()) {
            if (object->name == itemName) return true;
        }
    }
    return false;
}

void TutorialManager::ShowCurrentStep() {
    RestartRoutine(presentation_, Resume());
}

// The step and the mask are changed together, so that the tap that is accepted and the hole that
// is seen belong to the same object. The hole moves but keeps its size.
void TutorialManager::SetCurrentStepTransform(Object* target) {
    if (!currentStep) return;
    currentStep->transformToFollow = target;
    masker->SetTransformToFollow(target);
}

void TutorialManager::SetCurrentStepTransformDragFrom(Object* target) {
    if (currentStep) currentStep->transformDragFrom = target;
}

void TutorialManager::DebugStatus() const {
    Log::Info("iscan skip {}", StepOrBlank().isCanSkip ? "True" : "False");
}

bool TutorialManager::OnWillLog(std::string_view message) {
    constexpr std::size_t kPiece = 100;
    // A message of 250 bytes goes out as 100, 100 and 50; `substr` shortens the last piece by
    // itself.
    for (std::size_t at = 0; at < message.size(); at += kPiece)
        Log::Warning("{}", message.substr(at, kPiece));
    Log::Error("{}", message);
    return false;
}

void TutorialManager::OnStart() {
    masker = Owner().Require<TutorialMasker>();
    pointers_ = Owner().Require<StepPointers>();
    pointers_->Hide();
    // Must be set before `ShowCurrentStep`, as `Resume` ends at once while it is false.
    IsShowing = true;
    Current<Scenes>().changed.Add(*this, [this](const std::string&) { OnSceneChanged(); });
    // The step that a restored backup holds is taken up with the next scene, as a saved one is.
    ServiceCenter::Instance()->tutorialStepRestored.Add(*this,
                                                        [this](int restored) { tutorialStep = restored; });

    tutorialStep = Player().tutorialStep;
    // Step 0 means that the tutorial has not begun: nothing is shown, and nothing is completed
    // either.
    if (tutorialStep >= 1 && tutorialStep <= tutorialMaxStep) {
        tutorialStep = StepToResume(Player());
        ShowCurrentStep();
    }
    if (tutorialStep > tutorialMaxStep) Complete();
    IsLoaded = true;
}

void TutorialManager::OnUpdate() {
    // A developer's way into a tutorial that has not begun.
    const bool isNHeld = Current<Input>().IsHeld(Key::N);
    // True in the one frame in which the key is let go. The exchange stands first so that it runs
    // in each frame, whatever the other tests say.
    if (std::exchange(wasNHeld_, isNHeld) && !isNHeld && tutorialStep == 0 && !IsProcessing)
        NextStep(&Owner(), true, true);
    if (IsDone) return;
    if (tutorialStep > tutorialMaxStep) {
        // An end reached in play has to be stamped anew, and `Complete` stamps only an empty
        // field. `OnStart` leaves the stamp alone, so a tutorial finished in an earlier run does
        // not raise `finished` again.
        Player().tutorialDoneTimer.clear();
        return Complete();
    }
    pointers_->Follow(currentStep.get(), masker->GetMaskPosition());
    if (fTimer > 0) {
        fTimer -= Current<Clock>().Delta();
    } else {
        fTimer = kPollPeriod;
        PollSkipCondition();
    }
}

void TutorialManager::OnSceneChanged() {
    Log::Info("TutorialManager Scene Changed");
    if (tutorialStep <= tutorialMaxStep) return ShowCurrentStep();
    IsShowing = false;
    HideMask();
}

// A step without a `checkBy` does not pass, because the flag has just been cleared and nothing
// sets it.
bool TutorialManager::PassesUntilCheck(const Step& step) {
    IsUntilCheckPass = false;
    if (step.checkBy) step.checkBy(step.untilValue);
    return IsUntilCheckPass;
}

// With a drag, either end counts as the target as well as the followed object.
bool TutorialManager::IsTarget(const Object* target, bool skipCheck, bool firststep) const {
    if (!currentStep || skipCheck || firststep) return true;
    const Step& step = *currentStep;
    return step.transformToFollow == target ||
           (step.isDrag && (step.transformDragFrom == target || step.transformDragTo == target));
}

// Stops what belongs to the old step before the next one appears; a timeout left running would
// pass the new step too early. `currentStep` itself stays until `BeginStep` or `WakeStep` replaces
// it.
void TutorialManager::LeaveStep() {
    pointers_->Hide();
    Current<Tweens>().Stop(kCheckInterval);
    StopRoutine(timeout_);
    checkpoints.clear();
    if (!currentStep) return;
    if (currentStep->isMarkFollow && currentStep->transformToFollow)
        currentStep->transformToFollow->SetScale(1);
    SendEventOf(*currentStep);
}

void TutorialManager::HideMask() {
    masker->Hide();
    pointers_->Hide();
    IsProcessing = false;
}

StepRef TutorialManager::WakeStep() {
    if (tutorialStep > tutorialMaxStep) IsShowing = false;
    const StepRef step = IsShowing ? FindStep(tutorialStep) : nullptr;
    if (!step) {
        currentStep = nullptr;
        HideMask();
    } else if (step->awakeCallback) {
        Guarded("a tutorial step", step->awakeCallback);
    }
    return step;
}

// Waits a frame before it looks for the step, since the steps belong to the scene and the call may
// come from a change of scene. Taps are held off meanwhile through `IsProcessing`.
Routine TutorialManager::Resume() {
    pointers_->Hide();
    StopRoutine(timeout_);
    IsProcessing = IsShowing;
    if (!IsShowing) co_return;
    co_yield NextFrame{};

    const StepRef step = FindStep(tutorialStep);
    if (step) tutorialStep = step->restartStep;
    // The id of this routine is replaced by that of `Present`, so that the next restart stops the
    // presentation that is really running.
    presentation_ = StartRoutine(Present(false));
}

// With `savesProgress` false the record is left alone: if it holds 12 and the step restarts from
// 10, the actions 10 and 11 run again without setting the record back. For an action `timeout` is
// a delay after its callback, whereas for a shown step it is a limit.
Routine TutorialManager::Present(bool savesProgress) {
    StepRef step = WakeStep();
    while (step && step->isAction) {
        masker->ShowClosed();
        if (step->callback) Guarded("a tutorial step", step->callback);
        if (step->timeout > 0) co_yield Seconds{step->timeout};
        SendEventOf(*step);
        ++tutorialStep;
        if (savesProgress) Player().tutorialStep = tutorialStep;
        step = WakeStep();
    }
    if (!step) co_return;

    BeginStep(step);
    // Gives up after three fixed steps and shows the step with whatever target it has by then.
    for (int waits = 0; waits < kTargetWaits && AwaitsTarget(*step); ++waits)
        co_yield Seconds{Clock::kFixedStep};
    if (AwaitsSize(step->transformToFollow) || AwaitsSize(step->transformAllowMove))
        co_yield Seconds{Clock::kFixedStep};

    if (step->isDrag) pointers_->Demonstrate(*step);
    OpenFirstHole(*step);
    if (step->IsCheckpoint()) WatchCheckpoints(*step);
    // A null target is passed on as well, to clear the second hole of the step before. A real one
    // is skipped when the step has hidden the mask.
    if (!step->transformAllowMove || masker->IsShowing())
        masker->OpenSecondHole(step->transformAllowMove.Get());
    IsShowing = true;
    // Released last, so that no tap can pass the step before its holes are open.
    IsProcessing = false;
}

void TutorialManager::BeginStep(const StepRef& step) {
    currentStep = step;
    tutorialStepDesc = step->description;
    const Handle<TutorialSupporter> supporter = TutorialSupporter::Instance();
    if (step->isNeedCloseAllPopup && supporter) supporter->CloseAllPopup();
    if (step->timeout > 0) timeout_ = CallAfter(Seconds{step->timeout}, [this] { NextStep(nullptr, true); });
}

void TutorialManager::OpenFirstHole(const Step& step) {
    if (step.transformToFollow) {
        // The offset comes first because `OpenFirstHole` places the hole at once. A step without a
        // mask opens it too: the hole goes on following its target while hidden.
        masker->followOffset = step.followOffset;
        masker->OpenFirstHole(*step.transformToFollow);
        if (!step.isNoMask && !step.isDrag) pointers_->ShowArrowSoon();
    } else {
        masker->ShowCoverScreen();
    }
    if (step.isNoMask) masker->Hide();
}

void TutorialManager::WatchCheckpoints(const Step& step) {
    if (step.isMarkCheckPoint && !step.isNoMask && step.transformsToCheck.size() == 1)
        pointers_->ShowArrowSoon();
    if (step.checkInterval <= 0) return;
    // The same step can be presented again after a change of scene without `LeaveStep`, and would
    // otherwise have two checks running.
    Current<Tweens>().Stop(kCheckInterval);
    Tween::Sequence(*this)
        .AppendInterval(step.checkInterval)
        .AppendCallback([this] {
            // The step is looked up when the check fires, and the callback is copied, so it stays
            // whole even if it changes the step.
            if (const Step::Action check = StepOrBlank().checkIntervalCallback) check();
        })
        .SetLoops(Tween::kEndless)
        .SetId(kCheckInterval);
}

void TutorialManager::PollSkipCondition() {
    const Handle<TutorialSupporter> supporter = TutorialSupporter::Instance();
    const StepRef step = currentStep;
    if (!supporter || !step || !step->isCanSkip) return;
    const auto condition = supporter->conditions.find(step->methodNameIf);
    if (condition == supporter->conditions.end()) return;

    Log::Info("Try to invoke method {} to skip step. This is safe work.", step->methodNameIf);
    const bool holds = condition->second();
    Log::Info("If return: {}", holds ? "True" : "False");
    // Skipping ignores the target, but a step with `isFollowUntil` must still pass its
    // until-check. A `gotoStep` below 1 means the next step.
    if (holds) NextStep(nullptr, true, false, step->gotoStep);
    Log::Info("End invoke method to skip step. This is safe work.");
}

void TutorialManager::Complete() {
    IsShowing = false;
    IsDone = true;
    currentStep = nullptr;
    HideMask();
    Player().tutorialStep = tutorialStep;
    // A stamp that is already there ends the work here, so the end is announced once.
    if (!Player().tutorialDoneTimer.empty()) return;
    Player().tutorialDoneTimer = TimeNow();
    StartRoutine(ShowFBLoginCounter());
}

Routine TutorialManager::ShowFBLoginCounter() {
    co_yield NextFrame{};
    finished.Raise();
    co_yield RealSeconds{300};
    // Read after the wait, so a login during those five minutes counts.
    if (Player().fbid.empty()) loginInvitationOver.Raise();
}

}  // namespace brevanta
