#pragma once

#include "engine/scene/object.h"

namespace brevanta {

class GiftSelectPanel;

/// The gift button, which opens the gift pick for a video. It first comes a pause after the tutorial's end,
/// stays until it is used, also across scenes, and returns after the same pause.
class GiftOffer : public Component {
public:
    static constexpr int kPauseSeconds = 5 * 60;

    void StartUp();
    void StartWaitForNextGift();

    void ShowAdsForGift();
    void ShowGiftSelectPanel();
    void CloseGiftSelectPanel();

    Handle<Object> giftButton;
    Handle<GiftSelectPanel> giftSelectPanel;

private:
    Routine WaitForNextGift();
    Routine CheckAdsForGift();

    RoutineId waiting_, checking_;
};

}  // namespace brevanta
