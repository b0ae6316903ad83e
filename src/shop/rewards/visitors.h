#pragma once

#include "core/record/player_data.h"
#include "engine/scene/object.h"

namespace brevanta {

class HelicopterMoving;
class PresentReward;

/// Sends the helicopter and the present to the factory from time to time, and starts the booster that each
/// offers for a video.
class Visitors : public Component {
public:
    // The player's levels from which they come.
    static constexpr int kHelicopterLevel = 3;
    static constexpr int kPresentLevel = 5;

    // What they bring.
    [[nodiscard]] static BoosterData HelicopterBooster();
    [[nodiscard]] static BoosterData PresentBooster();

    void StartUp();

    void GetHelicopterRewardAds();
    void OnCloseHelicopterReward();
    void GetPresentAds();

    Handle<HelicopterMoving> helicopterRewardMoving;
    Handle<Object> helicopterRewardPopup;
    Handle<PresentReward> presentReward;
    Handle<Object> presentsRewardPopup;
    /// The part of the screen that the interface leaves free. The present prefers the spots that lie in it.
    Handle<Object> clearView;

private:
    Routine HelicopterShowUp();
    Routine PresentShowUp();

    void PlacePresent();
};

}  // namespace brevanta
