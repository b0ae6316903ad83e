#pragma once

#include <array>

#include "core/single_instance.h"
#include "engine/text/text.h"
#include "engine/widgets/toggle.h"

namespace brevanta {

class Bank;
class BoosterPopup;
class BoosterShelf;
class UpgradeFactoryPopup;

/// The factory's shop. It opens, closes and switches between its three tabs, each of which is a class of its
/// own: the factory upgrades, the booster cards and the bank.
class ShopPopup : public SingleInstance<ShopPopup> {
public:
    static constexpr int kUpgrades = 1, kBoosters = 2, kBank = 3;

    struct Tab {
        Handle<Toggle> toggle;
        Handle<Text> label;
        Handle<Object> content;
    };

    /// `ShowPopup`, in a scene that has a shop.
    static void Open(int index);

    /// An index that names no tab gives the bank.
    void ShowPopup(int index);
    void ClosePopup();
    [[nodiscard]] bool IsShowing() const { return popup->IsActiveInHierarchy(); }

    void UpgradeToggleChanged(bool on);
    void BoosterToggleChanged(bool on);
    void BankToggleChanged(bool on);

    Handle<Object> popup;
    Handle<Button> cancelButton;
    /// The entries on the factory's screen.
    Handle<Button> shopButton, showBoosterButton, gardenUpgradeButton;
    /// The top bar lies under the dimmer, so the shop shows what there is to spend.
    Handle<Text> goldText, gemText;

    Tab upgradeTab, boosterTab, bankTab;
    Handle<UpgradeFactoryPopup> upgrades;
    Handle<BoosterShelf> shelf;
    Handle<BoosterPopup> boosterPopup;
    Handle<Bank> bank;

    bool IsViewBank = false;
    Event<> onClosed;

private:
    void OnInstanceCreate() override;
    void OnStart() override;

    void SelectTab(int index);
    /// `onSeen` is called a frame later, if the tab has stayed on the screen.
    void ShowTab(const Tab& tab, bool on, std::function<void()> onSeen);
    void ShowPurse();

    /// The toggles are being set from code, which calls each handler itself, once.
    bool isSelecting_ = false;
};

}  // namespace brevanta
