/*
 * Claims achievements first, and tries a booster only when there was none to claim.
 */
#include "playtest/bot/rewards.h"

#include "core/service_center.h"
#include "tutorial/tutorial.h"

namespace brevanta::playtest {
namespace {

constexpr double kSecondsBetweenRewardLooks = 120;

}  // namespace

bool Rewards::Step() {
    if (!tutorial::IsDone() || Hand::PlaySeconds() < nextLook_) return false;
    // Returns before nextLook_ is set, so the next call looks again at once; the 120 seconds start
    // only after a look that claims nothing.
    if (ClaimAchievements()) return true;
    nextLook_ = Hand::PlaySeconds() + kSecondsBetweenRewardLooks;
    return UseBooster();
}

bool Rewards::ClaimAchievements() {
    if (!Hand::Find("achievementNotice") || !hand_.Tap("achievementButton")) return false;
    bool hasClaimed = false;
    while (hand_.Tap("ClaimButton")) hasClaimed = true;
    return hasClaimed;
}

bool Rewards::UseBooster() {
    return !Player().haveBoosters.empty() && hand_.Tap("showBoosterButton") && hand_.Tap("UseButton") &&
           hand_.Tap("directUseButton");
}

}  // namespace brevanta::playtest
