/*
 * Opens and closes the shop and switches its upgrade, booster and bank tabs. Taps reach the tab
 * handlers through toggle listeners, while opening and closing go through SelectTab, which mutes
 * the listeners and calls the handlers itself. Both ways end in ShowTab, which switches the
 * content at once and leaves the tracking to the next frame.
 */
#include "shop/shop_popup.h"

#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "factory/factory_scene_ui.h"
#include "factory/level_up_popup.h"
#include "factory/upgrades/upgrade_factory_popup.h"
#include "shop/bank.h"
#include "shop/booster_popup.h"
#include "shop/booster_shelf.h"
#include "ui/cameras/camera_panning.h"
#include "ui/template_list.h"

namespace brevanta {

void ShopPopup::OnInstanceCreate() {
    const auto listen = [this](const Tab& tab, void (ShopPopup::*handler)(bool)) {
        tab.toggle->onChanged.Add(*this, [this, handler](bool on) {
            // The flag is read when the toggle changes, not when the listener is added, so
            // SelectTab can mute all three for a moment.
            if (!isSelecting_) (this->*handler)(on);
        });
    };
    listen(upgradeTab, &ShopPopup::UpgradeToggleChanged);
    listen(boosterTab, &ShopPopup::BoosterToggleChanged);
    listen(bankTab, &ShopPopup::BankToggleChanged);
}

void ShopPopup::OnStart() {
    Tracking().AddTracking(Player().gold, *this, &ShopPopup::ShowPurse);
    Tracking().AddTracking(Player().gem, *this, &ShopPopup::ShowPurse);
}

void ShopPopup::Open(int index) {
    if (const Handle<ShopPopup> shop = Instance()) shop->ShowPopup(index);
}

void ShopPopup::ShowPopup(int index) {
    LockPanning();
    popup->SetActive(true);
    // Over the popup that found the gems short.
    popup->SetAsLastSibling();
    shelf->Init();
    shelf->UpdateGem();
    PlaySound(&SoundManager::popupSound);
    // ShowPurse does nothing while the shop is not showing, so amounts that changed meanwhile must
    // be filled in here, after the popup is active.
    ShowPurse();
    bank->Refresh();
    upgrades->ShowPopup();
    // An index other than upgrades or boosters opens the bank.
    SelectTab(index == kUpgrades || index == kBoosters ? index : kBank);
    boosterPopup->ShowPopup(BoosterPopup::kOpening);
}

void ShopPopup::ClosePopup() {
    UnlockPanning();
    PlaySound(&SoundManager::buttonSound);
    shelf->bHintBooster = false;
    popup->SetActive(false);
    boosterPopup->directUsePopup->SetActive(false);
    PlaySound(&SoundManager::popupSound);

    FactorySceneUI::Instance()->levelUpPopup->ShowIfLevelUp();
    upgrades->PlayPendingNewSkinFx();
    // Also runs the bank's handler with false, so closing the shop from the bank tab still ends
    // the visit.
    SelectTab(kUpgrades);
    onClosed.Raise();
}

void ShopPopup::SelectTab(int index) {
    // Setting a toggle can raise its change event. With the listeners muted, each handler runs
    // exactly once below, even if the wanted tab was already on and nothing changed.
    isSelecting_ = true;
    (index == kUpgrades ? upgradeTab : index == kBoosters ? boosterTab : bankTab).toggle->SetOn(true);
    isSelecting_ = false;
    UpgradeToggleChanged(index == kUpgrades);
    BoosterToggleChanged(index == kBoosters);
    BankToggleChanged(index == kBank);
}

void ShopPopup::UpgradeToggleChanged(bool on) {
    ShowTab(upgradeTab, on,
            [] { ServiceCenter::Instance()->AnalyticTracking(TRACKINGEVENTS::Tab_Upgrades_Shop); });
    if (on) upgrades->ShowPopup();
}

void ShopPopup::BoosterToggleChanged(bool on) {
    ShowTab(boosterTab, on,
            [] { ServiceCenter::Instance()->AnalyticTracking(TRACKINGEVENTS::Tab_BoosterCard_Shop); });
    // The bank may have sold a pack of boosters meanwhile.
    if (on) boosterPopup->ShowPopup(BoosterPopup::kRefresh);
}

void ShopPopup::BankToggleChanged(bool on) {
    ShowTab(bankTab, on, [this] {
        ServiceCenter::Instance()->AnalyticTracking(TRACKINGEVENTS::Tab_Bank_Shop);
        bank->BeginVisit();
    });
    // Reached whenever another tab is selected through SelectTab, even if the bank was not open,
    // so EndVisit has to cope with there being no visit.
    if (!on) bank->EndVisit();
    IsViewBank = on;
    PlaySound(&SoundManager::buttonSound);
}

void ShopPopup::ShowTab(const Tab& tab, bool on, std::function<void()> onSeen) {
    tab.content->SetActive(on);
    tab.label->color.a = on ? 1 : 0.5f;
    if (!on) return;
    // Tracking waits a frame and checks the content again, so a tab that is left or hidden within
    // that frame does not count as seen. The handle is copied into the callback, which therefore
    // does not depend on the `tab` reference.
    CallAfter(NextFrame{}, [content = tab.content, onSeen = std::move(onSeen)] {
        if (content->IsActiveInHierarchy()) onSeen();
    });
}

void ShopPopup::ShowPurse() {
    if (!IsShowing()) return;
    goldText->SetText(FormatAmount(Player().gold.value));
    gemText->SetText(FormatAmount(Player().gem.value));
}

}  // namespace brevanta
