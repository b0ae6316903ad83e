#pragma once

#include "core/record/order_data.h"
#include "engine/gfx/image.h"
#include "engine/text/text.h"

namespace brevanta {

/// The top of the room's side panel: who has ordered, and what the order is worth.
struct OrderHeader {
    void Show(const FactoryOrderData& order) const;
    /// When every piece has been put down. A room with all of them on their spots is worth a little more.
    void ShowTotals(const FactoryOrderData& order, bool isPerfect) const;

    Handle<Image> orderAvatar;
    Handle<Text> customerText;
    Handle<Text> orderGoldText;
    Handle<Text> orderHousevalueText;
    /// Its parent is hidden for an order without gems.
    Handle<Text> orderGemText;
    Handle<Image> orderBoosterImage;
};

}  // namespace brevanta
