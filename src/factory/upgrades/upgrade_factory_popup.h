#pragma once

#include <array>

#include "core/record/player_data.h"
#include "core/single_instance.h"
#include "engine/anim/particles.h"
#include "engine/widgets/button.h"
#include "ui/power_bars.h"

namespace brevanta {

/// Sells and raises the four factory upgrades, which are numbered from 1. It sits on an object of its own,
/// so that it keeps its two hints right while its view, a tab of the shop, is hidden.
class UpgradeFactoryPopup : public SingleInstance<UpgradeFactoryPopup> {
public:
    struct Card {
        Handle<Image> upgradeImage;
        Handle<Text> upgradeTitleText;
        /// The effect of the next level, or of the last.
        Handle<Text> upgradeValueText;
        Handle<FillBar> levelBar;
        Handle<Button> buyUpgradeButton;
        Handle<Text> costBuyText;
        Handle<Button> upgradeButton;
        Handle<Text> costText;
        Handle<Particles> upgradeNewSkinFx;
        /// The building on the map has a new picture that is yet to be celebrated.
        bool upgradeNewSkin = false;
    };

    void ShowPopup();
    void ClosePopup();
    [[nodiscard]] bool IsShowing() const { return view->IsActiveInHierarchy(); }
    void UpdateGold();

    // Neither changes anything unless the coins cover it.
    void Buy(int number);
    void Upgrade(int number);

    /// For when the map can be seen again: the buildings that have a new picture show it off.
    void PlayPendingNewSkinFx();

    /// Its first child holds the cards.
    Handle<Object> view;
    std::array<Card, kFactoryUpgradeCount> cards;

    // Optional hints on the entry button: something can be afforded; nothing has been bought yet.
    Handle<Object> factoryUpgradeArrow;
    Handle<Object> factoryUpgradeNotice;

private:
    void OnStart() override;

    bool RaiseLevel(int number);
    void ShowCard(int number);
    void ShowEffect(int number, int level);
};

}  // namespace brevanta
