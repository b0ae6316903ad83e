/*
 * Reads the present's possible positions from one spline per map and plays its animations. Vanish
 * only starts an animation; the listener added in OnCreate hides the button's object once that
 * track completes.
 */
#include "shop/rewards/present_reward.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace brevanta {
namespace {

enum Track { kAppearing, kIdling, kVanishing };

}  // namespace

void PresentReward::OnCreate() {
    skeletonGraphic = rewardButton->Owner().Require<Skeleton>();
    skeletonGraphic->completed.Add(*this, [this](int track) {
        if (track == kVanishing) rewardButton->Owner().SetActive(false);
    });
}

std::vector<Vec2> PresentReward::GetListPointMapAt(int mapIndex) const {
    // A negative index takes the first curve, and with two curves an index of 5 takes the second.
    // The list must hold at least one.
    const Spline& curve = *splineCurve[std::clamp(mapIndex, 0, static_cast<int>(splineCurve.size()) - 1)];
    std::vector<Vec2> points;
    for (int i = 0; i < curve.PointCount(); ++i) points.push_back(curve.WorldPoint(i));
    return points;
}

void PresentReward::ShowUp(bool isOnSea) {
    onSea = isOnSea;
    skeletonGraphic->ClearTracks();
    skeletonGraphic->PlayOnce(kAppearing, InLook("Appear"));
    skeletonGraphic->PlayLooping(kIdling, InLook("Idle"));
}

void PresentReward::Vanish() {
    skeletonGraphic->PlayOnce(kVanishing, InLook("Vanish"));
}

std::string PresentReward::InLook(const std::string& animation) const {
    // "Idle" becomes "Idle_02" at sea and "Idle_01" otherwise.
    return animation + (onSea ? "_02" : "_01");
}

}  // namespace brevanta
