#pragma once

#include <limits>

#include "core/single_instance.h"
#include "engine/anim/authored_tween.h"
#include "engine/anim/tween.h"
#include "ui/power_bars.h"

namespace brevanta {

struct Quest;

/// Shows the current quest on a card, pays it in house value when its target is reached, and moves the line
/// on. Its own object stays active; the card slides in and out.
class QuestPanel : public SingleInstance<QuestPanel> {
public:
    /// A step of the factory's start-up: shows the quest that the player was on, if any.
    void Resume();
    /// Starts the line, or moves it past a paid quest, and shows the quest that it has come to.
    void ShowPopup();
    void ClosePopup();

    Handle<Object> card;
    Handle<Image> icon;
    Handle<Text> descriptionText;
    Handle<Text> counterText;
    Handle<Text> rewardText;
    Handle<PowerBar2> progressBar;
    Handle<AuthoredTween> counterFx;
    Handle<AuthoredTween> barFx;
    /// Shown from the moment a quest is complete.
    Handle<Object> completedMark;
    /// The star whose copies fly to the house level.
    Handle<Object> expFx;
    /// The card's anchored positions before it moves in, and before it moves out.
    Vec2 vStartIn{0, 0};
    Vec2 vStartOut{0, 0};

private:
    void OnStart() override;

    void UpdateQuest();
    void Paint(const Quest& quest);
    void MoveIn();
    Routine RewardQuest(Quest quest);
    void FlyStar();

    bool IsReward = false;
    /// The real time at which the last reward ended.
    double lastRewardTimer = -std::numeric_limits<double>::infinity();
    /// False already while the card moves out.
    bool isIn_ = false;
    Tween slide_;
};

}  // namespace brevanta
