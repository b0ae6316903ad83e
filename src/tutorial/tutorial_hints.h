#pragma once

#include <string>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/widgets/button.h"
#include "tutorial/tutorial_supporter.h"

namespace brevanta {

/// Every few seconds it makes each machine show where to tap to collect. The machines ask for the first
/// of these whether a tap is one that the tutorial has asked for.
class TutorialCollectMaterialHint : public Component {
public:
    /// The first made, until it is destroyed; a later one works all the same.
    [[nodiscard]] static Handle<TutorialCollectMaterialHint> Instance();

    float intervalTimer = 5;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    float fTimer = 0;
    bool bSkipDestroy = false;
};

/// A hand on the order panel when the player could get on with the delivery: on the panel's button when a
/// piece can be crafted, and once the order is open, on the first piece that can.
class TutorialOrderHint : public Component {
public:
    void OnMaterialChanged();

    Handle<Object> tutorialTaskHand;
    Handle<Object> tutorialOrderHand;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    bool taskEnable = false;
    bool orderEnable = false;
    bool prevViewOrder = false;
};

/// A hand on the first piece of the order, after the player has hesitated for `countDown` seconds.
class TutorialOrderHint1 : public Component {
public:
    /// Waits afresh.
    void Restart();

    Handle<Object> tutorialTaskHand;
    float countDown = 10;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    float timer = 0;
    bool show = false;
};

/// A hand on the claim button, once it has been usable for `timeToShow` seconds.
class TutorialOrderClaimHint : public Component {
public:
    Handle<Object> tutorialHand;
    Handle<Button> claimButton;
    float timeToShow = 5;

private:
    void OnUpdate() override;

    float fTimer = 0;
};

/// Shows its object's child "TapContinue" `timer` seconds after it is shown.
class EnableAfter : public Component {
public:
    float timer = 2;

private:
    void OnEnable() override;
};

/// The figure of a dialogue: it comes in with `startAnimation`, settles into `idleAnimation`, and now and
/// then plays `randomAnimation`.
class TutorialEnableChracter : public Component {
public:
    Handle<Skeleton> character;
    bool flipX = false;
    /// Where the figure stands, in its parent.
    Vec2 vStart{0, 0};
    std::string startAnimation;
    std::string randomAnimation;
    std::string idleAnimation = "idle";
    float idleAfter = 1;
    float firstDelay = 0;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void Play(const std::string& animation);
    void StartSoon();
    void IdleSoon();

    float fTimer = 5;
};

/// Shown, it skips the opening story and takes the tutorial to its first step of play.
class SkipStory : public Component {
public:
    /// The step after the story.
    static constexpr int kFirstPlayStep = 9;

private:
    void OnEnable() override;
};

/// The slots of one scene that a kept object fills.
struct InfoByScene {
    bool isChecked = false;
    std::vector<TutorialStepTransformInfo> infos;
    std::string sceneName;
};

}  // namespace brevanta
