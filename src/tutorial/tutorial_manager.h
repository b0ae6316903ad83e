#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/single_instance.h"
#include "engine/base/event.h"
#include "tutorial/step.h"
#include "tutorial/step_pointers.h"
#include "tutorial/tutorial_masker.h"

namespace brevanta {

/// Runs the first-play tutorial: it knows the current step, shows it through the mask and the pointers on its
/// object, and decides when the step is passed. It lives for the whole run; the steps are the scene's, held
/// by `TutorialSupporter`.
class TutorialManager : public SingleInstance<TutorialManager, Lifespan::Run> {
public:
    /// Passes the current step if `transform` is its target. `skipCheck` passes it whatever the target,
    /// `firststep` needs no current step, and `gotoStep` names another step than the next. Does nothing while
    /// the manager is busy.
    void NextStep(Object* transform, bool skipCheck = false, bool firststep = false, int gotoStep = 0);
    /// The same; an advance always runs on the manager, so it lasts whoever asks for it.
    void NextStepMySelf(Object* transform, bool skipCheck, bool firstStep, int gotoStep) {
        NextStep(transform, skipCheck, firstStep, gotoStep);
    }
    void EndDrag(Object& target) { NextStep(&target); }

    void CheckPoint(Object& target);
    /// Whether a checkpoint that was hit, or an object above it, has this name.
    [[nodiscard]] bool CheckCheckPoint(std::string_view itemName) const;

    /// Shows the step that the tutorial is on afresh, from its `restartStep`.
    void ShowCurrentStep();
    void SetCurrentStepTransform(Object* target);
    void SetCurrentStepTransformDragFrom(Object* target);

    [[nodiscard]] const StepRef& CURRENT_STEP() const { return currentStep; }
    /// Null before the manager has started.
    [[nodiscard]] const TutorialMasker* Masker() const { return masker.Get(); }
    /// Whether the mask is showing.
    [[nodiscard]] bool IS_TUTORIAL() const { return masker && masker->IsShowing(); }
    [[nodiscard]] bool IsCheckpoint() const { return StepOrBlank().IsCheckpoint(); }
    [[nodiscard]] bool IsDrag() const { return StepOrBlank().isDrag; }
    [[nodiscard]] bool IsNotUI() const { return StepOrBlank().isNotUI; }
    [[nodiscard]] bool IsNoTouch() const { return StepOrBlank().isWait; }
    [[nodiscard]] Object* GetCurrentStepTransform() const { return StepOrBlank().transformToFollow.Get(); }
    [[nodiscard]] Object* GetCurrentStepTransformDragFrom() const {
        return StepOrBlank().transformDragFrom.Get();
    }
    [[nodiscard]] Object* GetCurrentStepAllowMoveTransform() const {
        return StepOrBlank().transformAllowMove.Get();
    }
    [[nodiscard]] const std::vector<Handle<Object>>& GetCurrentStepCheckpoints() const {
        return StepOrBlank().transformsToCheck;
    }
    void DebugStatus() const;
    /// Logs a long message in pieces that a device's log does not cut short.
    static bool OnWillLog(std::string_view message);

    int tutorialStep = 0;
    int tutorialMaxStep = 0;
    std::string tutorialStepDesc;
    bool IsLoaded = false;
    bool IsDone = false;
    bool IsShowing = false;
    /// A step is being left or shown.
    bool IsProcessing = false;
    bool IsUntilCheckPass = false;

    /// A frame after the tutorial's end has been noted in the record.
    Event<> finished;
    /// Five minutes after that, unless the player has logged in to the social network.
    Event<> loginInvitationOver;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnSceneChanged();

    [[nodiscard]] const Step& StepOrBlank() const { return currentStep ? *currentStep : blankStep_; }
    /// Runs the step's until-check.
    [[nodiscard]] bool PassesUntilCheck(const Step& step);
    [[nodiscard]] bool IsTarget(const Object* target, bool skipCheck, bool firststep) const;
    void LeaveStep();
    void HideMask();
    /// The record of `tutorialStep`, woken; when there is none, null, and the manager is at rest.
    StepRef WakeStep();

    Routine Resume();
    Routine Present(bool savesProgress);
    void BeginStep(const StepRef& step);
    void OpenFirstHole(const Step& step);
    void WatchCheckpoints(const Step& step);

    void PollSkipCondition();
    void Complete();
    Routine ShowFBLoginCounter();

    Handle<TutorialMasker> masker;
    Handle<StepPointers> pointers_;
    StepRef currentStep;
    Step blankStep_;
    /// Those of the current step that were hit.
    std::vector<Handle<Object>> checkpoints;
    RoutineId presentation_;
    RoutineId timeout_;
    /// Seconds to the next poll of the skip condition.
    float fTimer = 0;
    bool wasNHeld_ = false;
    /// What passed the last step, and when.
    Handle<Object> lastPasser_;
    std::int64_t lastPassFrame_ = -1;
};

}  // namespace brevanta
