#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/single_instance.h"
#include "tutorial/step.h"

namespace brevanta {

/// Which slots of one step hold an object.
struct TutorialStepTransformInfo {
    int step = -1;
    bool isTransformDragFrom = false;
    bool isTransformDragTo = false;
    bool isTransformFollow = false;
    bool isMove = false;
    /// Its index among the checkpoints, or -1.
    int nTransformCheck = -1;
};

/// The scene's copy of the step table. It binds the objects that offer themselves into the steps that name
/// them, and makes a click on a bound button reach the manager.
class TutorialSupporter : public SingleInstance<TutorialSupporter> {
public:
    /// One of the tutorial's dialogues, which lie anywhere on the overlay.
    [[nodiscard]] static Object* FindDialogue(std::string_view name);

    /// Takes a scene's table. A step with no `restartStep` resumes at itself.
    void AddSteps(std::vector<Step> table);
    /// The first step with this number, or null.
    [[nodiscard]] StepRef GetStep(int step) const;

    /// Offers `t`, and what lies below it, to every step. Says whether any took it.
    bool DoYouNeedMyTransform(Object& t);
    [[nodiscard]] std::vector<TutorialStepTransformInfo> WhatStepYouNeedMyTransform(const Object& t) const;

    // Each of these does nothing for an object without a button, or the second time.
    void AdvanceOnClick(Object& target);
    void CheckPointOnClick(Object& target);

    // Each takes the index of a step, and fills its slots with an object of the game. Those that end in Check
    // add a checkpoint each time they run.
    void FindTutorialCustomerSayGoodTransformCheck(int i);
    void FindTutorialMaxSayNewOrderTransformCheck(int i);
    void FindTutorialAchievementTransformCheck(int i);
    void FindTutorialAchievementTransformFollow(int i);
    void FindTutorialMaxSayBoosterTransformCheck(int i);
    void FindTutorialFirstBoosterTransformFollow(int i);
    void FindTutorialBooster12TransformFollow(int i);
    void FindTutorialBooster32TransformFollow(int i);
    void FindTutorialBooster42TransformFollow(int i);
    void FindTutorialLilySayUseGemTransformCheck(int i);
    void FindTutorialLilySayFinishBoosterTransformCheck(int i);
    void FindTutorialCloseShopTransformFollow(int i);
    void FindTutorialCloseBoosterTransformFollow(int i);

    // The same for the step with this number, when the objects have been made anew.
    void RefindMaxSayBoosterCheckPoint(int step);
    void RefindAchievementCheckPoint(int step);
    void RefindBoosterFollow(int step);
    void RefindBooster12Follow(int step);
    void RefindBooster32Follow(int step);
    void RefindBooster42Follow(int step);
    void RefindCloseShopFollow(int step);
    void RefindCloseBoosterFollow(int step);

    // What the steps run. Each does nothing when the objects that it works on are not there.
    void CloseAllPopup();
    void ShowStory();
    void CloseStory();
    /// Enough gems for what the tutorial has the player buy.
    void MakeSureGemEnoughToContinue();
    void MakeSureFirstAchievementToContinue();
    void SetEnableAchievement();
    void SetCanRandomOrder();
    void MachineUpgradeHint();
    void ShowTutorialMachineGetResult();
    void PaintMachineNotice();
    void OpenMapNotice();
    void Highlight3OrderInMap();
    void ShowTutorialCustomerSayGood();
    void ShowTutorialMaxSayNewOrder();
    void ShowTutorialMaxSayBooster();
    void ShowTutorialLilySayUseGem();
    void ShowTutorialLilySayFinishBooster();
    void CheckActiveDecor(std::string_view itemName);
    void GoToHouseMap();
    /// The room's pieces and trash pulse three times.
    void DecorAndTrashNotice();
    void ShowLevelUp() {}
    void StartMusic() {}
    void ZoomInTarget(Object* /*target*/) {}
    /// Lets the step pass when its piece lies within `value` of its spot.
    void TutorialCheckPositionPerfect(double value);

    std::vector<StepRef> steps;
    /// What a step's `methodNameIf` can name.
    std::map<std::string, std::function<bool()>, std::less<>> conditions;

private:
    void OnInstanceCreate() override;
    void OnStart() override;
    void AddConditions();
    /// Binds the current step to the card while the card's question is not open, and says whether it is.
    bool IsBoosterConfirmShowedFor(Object* card);
    Routine UIBeforeLoadScene();
    Routine ResetDecorAndTrashNotice(Handle<Object> child, Vec2 vScale);
    bool OfferToCheckpoints(Step& step, Object& t);
    bool OfferToOtherSlots(Step& step, Object& t);
    void Listen(Object& target, std::vector<Handle<Object>>& listening, std::function<void(Object&)> action);

    /// Appends `found` to the step's checkpoints, and the first time gives it a listener.
    void AddCheckpoint(int i, Object* found, bool& isListening, bool listens = true);
    void Follow(int i, Object* found, bool alsoDragFrom = false);
    void FollowAndAdvance(int i, Object* found, bool& isListening);
    void Refind(int step, void (TutorialSupporter::*find)(int));

    std::vector<Handle<Object>> addedTTransforms;
    std::vector<Handle<Object>> addedT1Transforms;

    // One to a find callback that adds a listener: it has added it.
    bool bAddedCustomerSayGoodListener = false;
    bool bAddedMaxSayNewOrderListener = false;
    bool bAddedMaxSayBoosterListener = false;
    bool bAddedLilySayUseGemListener = false;
    bool bAddedLilySayFinishBoosterListener = false;
    bool bAddedCloseShopListener = false;
    bool bAddedCloseBoosterListener = false;
};

}  // namespace brevanta
