#pragma once

#include <array>

#include "core/single_instance.h"
#include "engine/anim/skeleton.h"
#include "engine/gfx/image.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"

namespace brevanta {

class RoomTasks;
struct FactoryOrderData;
struct RewardLines;

/// What a finished room pays: the order's rewards, the bonus and the sums. Two videos can fill the bonus up
/// before the player is paid. Its object stays active; `popup` is what shows and hides.
class ReceiptPopup : public SingleInstance<ReceiptPopup> {
public:
    /// The three rows of one reward.
    struct Column {
        void Show(const RewardLines& lines) const;

        Handle<Object> root;
        Handle<Text> amountText, bonusText, sumText;
        std::array<Handle<Image>, 3> icons;
    };

    /// Also brings an open receipt up to date.
    void ShowPopup();
    void ClosePopup();
    [[nodiscard]] bool IsShowing() const { return popup->IsActive(); }

    void ShowAdsForBonus();
    void ShowAdsForBonusTrash();

    void ClaimOrder();
    void GetPaidClose() { popup->SetActive(false); }

    Handle<Object> popup;
    Handle<RoomTasks> tasks;
    Handle<Object> ongoingText, completedText;
    Column coins, gems, booster;
    Handle<Button> backButton, getPaidButton;
    Handle<Object> adsBonusButton, adsBonusTrashButton;
    Handle<Skeleton> lily;

private:
    void ShowVideo(void (RoomTasks::*bonus)(), bool ReceiptPopup::*isUsed);
    void ShowRewards(const FactoryOrderData& order) const;
    void CountPerfectOrder();

    bool bTracked = false;
    bool bAdsBonus = false;
    bool bAdsBonusTrash = false;
};

}  // namespace brevanta
