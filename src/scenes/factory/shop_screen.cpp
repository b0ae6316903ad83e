/*
 * Builds the shop popup with its three tabs, and the HUD buttons that open it. ShopPopup is added
 * to the controller's object and given handles to the parts; the tab contents are then filled by
 * AddUpgradesView, AddBoosterTab and AddBankTab. The entries come last, because they hang a badge
 * and an arrow on shop.upgrades, which is set when the upgrades tab is filled.
 */
#include "factory/factory_scene_ui.h"
#include "factory/top_bar.h"
#include "factory/upgrades/upgrade_factory_popup.h"
#include "scenes/factory/hud.h"
#include "scenes/factory/shop_screens.h"
#include "scenes/factory/upgrade_screens.h"
#include "shop/shop_popup.h"
#include "ui/kit/kit.h"

namespace brevanta {
namespace {

using namespace kit;

constexpr float kHeaderY = 312;
// Three tabs of 270 with two gaps of 10 come to 830, the width of the bar in AddShop; a fourth tab
// or a wider one needs a wider bar.
constexpr Vec2 kTabSize{270, 84};

ShopPopup::Tab AddTab(Object& panel, Object& bar, const std::string& subject, std::string text,
                      std::string_view icon) {
    // The count is taken before this tab joins the bar, so the last argument is true for the first
    // tab alone.
    Toggle& toggle = Tab(bar, subject + "Toggle", std::move(text), {.size = kTabSize}, bar.ChildCount() == 0);
    // Child 0 must be the tab's own label, so it is fetched before the icon is added. It is moved
    // and sized to leave room for that icon.
    Object& label = toggle.Owner().Child(0);
    label.SetAnchoredPosition({32, 3});
    label.SetSize({170, 60});
    Picture(toggle.Owner(), "Icon", IconPath(icon), {{50, 3}, {58, 58}, kLeft});
    return {toggle, label.Require<Text>(), Hidden(Box(panel, subject + "Content", {{0, -62}, kShopTabSize}))};
}

void AddEntries(const FactoryStage& stage, ShopPopup& shop) {
    FactorySceneUI& controller = stage.controller;
    shop.shopButton = IconButton(stage.hud, "shopButton", "shop", Tint::Pink, hud::kShop, "Shop");
    shop.shopButton->onClick.Bind(controller, &FactorySceneUI::TrackingShop);
    shop.shopButton->onClick.Bind(shop, &ShopPopup::ShowPopup, ShopPopup::kBank);
    // The plus button on the top bar's gem pill raises this event, so it opens the same tab as the
    // shop button.
    controller.onGemShopWanted.Bind(shop, &ShopPopup::ShowPopup, ShopPopup::kBank);

    shop.showBoosterButton =
        IconButton(stage.hud, "showBoosterButton", "booster", Tint::Purple, hud::kBoosters, "Boosts");
    shop.showBoosterButton->onClick.Bind(shop, &ShopPopup::ShowPopup, ShopPopup::kBoosters);
    controller.topBar->ShowFromLevel(shop.showBoosterButton->Owner(), TopBar::boosterUnlock);

    shop.gardenUpgradeButton = IconButton(stage.hud, "gardenUpgradeButton", "upgrades", Tint::Green,
                                          hud::kFactoryUpgrades, "Upgrades");
    shop.gardenUpgradeButton->onClick.Bind(shop, &ShopPopup::ShowPopup, ShopPopup::kUpgrades);
    Object& entry = shop.gardenUpgradeButton->Owner();
    controller.topBar->ShowFromLevel(entry, TopBar::upgradeGardenUnlock);
    // Both marks are children of the entry button, so they are hidden along with it, but the
    // upgrades view holds their handles.
    shop.upgrades->factoryUpgradeNotice = Badge(entry, "factoryUpgradeNotice");
    shop.upgrades->factoryUpgradeArrow = Bob(
        Picture(entry, "factoryUpgradeArrow", IconPath("arrow_up"), {{2, -22}, {52, 52}, kTopLeft}).Owner());
}

}  // namespace

void AddShop(const FactoryStage& stage) {
    ShopPopup& shop = stage.controller.Owner().Add<ShopPopup>();
    const PopupParts frame = PopupFrame(stage.popups, "shopPopup", "Shop", {1500, 860});
    stage.controller.shopPopup = shop;
    shop.popup = frame.root;
    shop.cancelButton = frame.close;
    frame.close.Owner().name = "CancelButton";
    frame.close.onClick.Bind(shop, &ShopPopup::ClosePopup);
    // The handler holds a Handle instead of a reference to the shop, and a shop that is not
    // showing is left alone.
    stage.controller.OnHideAll(FactorySceneUI::Closable::Shop).Bind([shop = Handle(shop)] {
        if (shop->IsShowing()) shop->ClosePopup();
    });

    Object& panel = frame.panel;
    Object& bar = Row(panel, "Tabs", {{-285, kHeaderY}, {830, kTabSize.y}}, 10);
    shop.upgradeTab = AddTab(panel, bar, "upgrade", "Upgrades", "upgrades");
    shop.boosterTab = AddTab(panel, bar, "booster", "Boosters", "booster");
    shop.bankTab = AddTab(panel, bar, "bank", "Bank", "gem");
    shop.goldText = AmountPill(panel, "shopGoldText", "coin", {{310, kHeaderY}, {240, 58}});
    shop.gemText = AmountPill(panel, "shopGemText", "gem", {{580, kHeaderY}, {220, 58}});

    shop.upgrades = AddUpgradesView(*shop.upgradeTab.content);
    AddBoosterTab(stage, shop, *shop.boosterTab.content);
    AddBankTab(stage, shop, *shop.bankTab.content);
    AddEntries(stage, shop);
}

}  // namespace brevanta
