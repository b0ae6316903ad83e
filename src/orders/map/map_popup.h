#pragma once

#include <array>

#include "core/record/order_data.h"
#include "core/single_instance.h"
#include "engine/anim/tween.h"
#include "engine/gfx/image.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"

namespace brevanta {

class CityView;
class OrderPreviewPopup;
class PrestigePanel;

/// The map on which customers offer delivery orders. It shows a pin for each offer and replaces the offers
/// when their time is up, or for gems. Its own object stays active, so the instance is there while the map is
/// closed.
class MapPopup : public SingleInstance<MapPopup> {
public:
    static constexpr int gemToRefresh = 5;

    struct Pin {
        Handle<Button> button;
        Handle<Image> avatar;
        Handle<Object> highlight;
        /// On the pin of the order that is being made.
        Handle<Object> takenMark;
        /// On a pin that cannot be tapped.
        Handle<Object> lockedMark;
        Tween bobbing{};
    };

    void ShowPopup();
    void ClosePopup();
    [[nodiscard]] bool IsShowing() const { return popup->IsActiveInHierarchy(); }
    /// Redraws the towns, the prestige panel and the pins.
    void RefreshPopup();

    /// Replaces the offers. Redrawing is left to the caller.
    void RefreshNewOrder();
    void RequestGemRefresh();
    void ConfirmGemRefresh();

    /// Opens the preview on a slot; with 0, on none.
    void ShowOrder(int slot = 0);
    void Highlight3Order();
    /// Reveals the second town (1) or the third (2).
    void UnlockMapAt(int level);

    Handle<Object> popup;
    Handle<CityView> city;
    Handle<PrestigePanel> prestige;
    Handle<OrderPreviewPopup> orderPreviewPopup;
    std::array<Pin, kMapSlotCount> pins;
    Handle<Text> cooldownText;
    /// Its parent is the whole refresh control.
    Handle<Button> gemRefreshButton;
    Handle<Object> refreshPanel;

private:
    void OnStart() override;

    Routine CountDown();
    void ReplaceShownOffers();
    void ShowPins();

    RoutineId countdown_{};
};

}  // namespace brevanta
