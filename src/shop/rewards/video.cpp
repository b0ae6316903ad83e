/*
 * Ties video callbacks to the life of their owner and gives the offers a shared availability check
 * and wait step.
 */
#include "shop/rewards/video.h"

#include <algorithm>

#include "core/record/time_text.h"
#include "shop/ads_manager.h"
#include "shop/my_money.h"

namespace brevanta {

void RequestVideo(const Tracked& owner, std::string placement, std::function<void()> reward,
                  std::function<void()> failure) {
    const auto whileOwned = [&owner](std::function<void()> action) {
        // The handle is tested when the callback runs, which may be long after the request. An
        // empty action, such as the default failure, is skipped, since calling it would throw.
        return [handle = Handle<const Tracked>(owner), action = std::move(action)] {
            if (handle && action) action();
        };
    };
    MyMoney::Instance()->ShowVideoReward(whileOwned(std::move(reward)), whileOwned(std::move(failure)),
                                         std::move(placement));
}

bool CanOfferVideo() {
    return AdsManager::Instance()->CanShowVideoAds();
}

Seconds StepTowards(const std::string& time) {
    // With 42.5 seconds left the step is 1, with 0.3 left it is 0.3.
    return {std::min(SecondsLeft(time), 1.0)};
}

}  // namespace brevanta
