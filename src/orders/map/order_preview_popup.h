#pragma once

#include <array>
#include <string>
#include <tuple>

#include "core/record/order_data.h"
#include "core/single_instance.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/image.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"

namespace brevanta {

/// Shows one offer of the order map in full, and lets the player take it or cancel the taken one. Its own
/// object stays active, so the instance is there while the popup is closed.
class OrderPreviewPopup : public SingleInstance<OrderPreviewPopup> {
public:
    struct Tab {
        Handle<Button> button;
        Handle<Object> selectedBackground;
        Handle<Image> avatar;
        Handle<Text> name;
    };
    struct TaskCard {
        Handle<Object> root;
        Handle<Image> image;
        Handle<Text> name;
    };
    struct MaterialTotal {
        Handle<Group> group;
        Handle<Text> amount;
        /// On a needed material whose machine has not been bought.
        Handle<Object> lock;
    };
    struct Reward {
        void Show(SpriteRef picture, std::string_view text, std::string_view factor = "") const;

        Handle<Object> root;
        Handle<Image> icon;
        Handle<Text> number;
        /// A booster's multiplier.
        Handle<Text> xNumber;
    };

    /// Anything but a slot from 1 to `kMapSlotCount` that holds an offer shows the tabs alone.
    void ShowPopup(int index);
    /// A tab's tap: the slot it stands for.
    void ShowTab(int slot);
    void ClosePopup();
    [[nodiscard]] bool IsShowing() const { return popup->IsActiveInHierarchy(); }

    void TakeOrder();
    void CancelOrder();

    Handle<Object> popup;
    std::array<Tab, kMapSlotCount> tabs;
    /// Holds all that belongs to the shown order.
    Handle<Object> details;
    Handle<Image> avatarImage;
    Handle<Text> descText;
    Handle<Text> expText;
    Handle<Text> roomText;
    Handle<Object> roomContent;
    std::array<TaskCard, kMostTasks> taskCards;
    PerMaterial<MaterialTotal> materialTotals;
    std::array<Reward, 2> rewards;
    Handle<Button> takeOrderButton, cancelOrderButton;
    /// Says that taking this order drops another.
    Handle<Object> replaceWarning;

    /// The slot that was shown last.
    int orderID = 0;

private:
    void ShowTabs(int selected);
    void ShowTasks(const FactoryOrderData& order);
    void ShowRewards(const FactoryOrderData& order);
    void ShowRoom(const FactoryOrderData& order);
    void ShowButtons(bool isTaken);

    /// The room, theme and map of the picture.
    std::tuple<std::string, int, int> shownRoom_;
};

}  // namespace brevanta
