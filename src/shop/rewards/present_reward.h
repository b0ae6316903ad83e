#pragma once

#include <string>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/anim/spline.h"
#include "engine/widgets/button.h"

namespace brevanta {

/// The present on the factory's map: where it may lie, and how it pops up, idles and vanishes.
class PresentReward : public Component {
public:
    /// The world positions on a map, counted from 0. The last map also serves every index beyond it.
    [[nodiscard]] std::vector<Vec2> GetListPointMapAt(int mapIndex) const;

    void ShowUp(bool isOnSea);
    /// Hides the present when the animation has ended.
    void Vanish();

    /// One for each map. Only their points are used.
    std::vector<Handle<Spline>> splineCurve;
    /// Its object also has the skeleton.
    Handle<Button> rewardButton;
    bool onSea = true;

private:
    void OnCreate() override;

    [[nodiscard]] std::string InLook(const std::string& animation) const;

    Handle<Skeleton> skeletonGraphic;
};

}  // namespace brevanta
