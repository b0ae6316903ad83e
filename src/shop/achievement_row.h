#pragma once

#include "engine/widgets/button.h"
#include "shop/achievements.h"
#include "ui/power_bars.h"

namespace brevanta {

/// One line of the achievements popup: the goal of the next tier, the way there, and its reward.
class AchievementRow : public Component {
public:
    /// Hides the row when the achievement is not listed.
    void Show(const Achievement& achievement, const AchievementData& progress);

    Handle<Image> background;
    Handle<Image> icon;
    /// On the icon of a material, when it is its machine's upgrades that are counted.
    Handle<Object> upgradeMark;
    Handle<Text> nameText;
    Handle<Text> descriptionText;
    Handle<Text> tierText;
    Handle<PowerBar2> progressBar;
    Handle<Button> claimButton;

    Handle<Object> rewardGem;
    Handle<Text> gemText;

    Handle<Object> rewardBooster;
    Handle<Image> boosterImage;
    Handle<Text> timerText;
    Handle<Text> xNumberText;

private:
    void ShowReward(const AchievementReward& tier);
};

}  // namespace brevanta
