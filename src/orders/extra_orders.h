#pragma once

#include "engine/scene/object.h"
#include "engine/text/text.h"

namespace brevanta {

/// The placement of the videos that bring more pickup orders or more time for a delivery order.
inline constexpr const char* kMoreOrderPlacement = "more_order";

/// Pickup orders without the wait, for gems or for a video. They stay in the record's `waitingRandOrder`
/// until the queue has room.
class ExtraOrders : public Component {
public:
    /// The orders of one purchase.
    static constexpr int randOrderGet = 5;
    static constexpr int kGemCost = 5;

    void ShowGetmoreRandOrder();
    void CloseGetmoreRandOrder();
    void GetRandOrderByGem();
    void GetRandOrderByAds();
    void CloseCongratulation() { getmoreCongratulation->SetActive(false); }

    void ShowWaitingCount();

    Handle<Text> waitingRandOrderText;
    Handle<Object> getmoreRandOrderPanel;
    Handle<Text> getmoreGemCostText, getmoreHaveText, getmoreGetText;
    /// Plays whenever its object is shown.
    Handle<Text> getmoreByGemFx;
    Handle<Object> getmoreCongratulation;
    Handle<Text> getmoreCongratulationText;

private:
    void AddWaitingOrders();
    void OnVideoWatched();
};

}  // namespace brevanta
