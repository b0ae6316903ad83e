/*
 * Builds the top bar of the HUD: the house value with its star, the coin and gem pills and the
 * storage button. The TopBar component gets the handles and is published on the controller,
 * through which the shop, storage and tutorial screens reach it, so it must be built before them.
 */
#include "scenes/factory/top_bar_screen.h"

#include "factory/factory_scene_ui.h"
#include "factory/top_bar.h"
#include "scenes/factory/hud.h"
#include "ui/kit/kit.h"

namespace brevanta {

using namespace kit;

void AddTopBar(const FactoryStage& stage) {
    Object& root = Layer(stage.hud, "TopBar");
    TopBar& bar = root.Add<TopBar>();
    stage.controller.topBar = bar;

    Object& level = Box(root, "Level", hud::kLevel);
    bar.housevalueBar = Drive<PowerBar>(Bar(level, "housevalueBar", Tint::Orange, {{36, -2}, {308, 44}}));
    Object& star = Picture(level, "Star", IconPath("star"), {{52, 0}, {108, 108}, kLeft}).Owner();
    bar.houseValueText = Caption(star, "houseValueText", "", {{0, -5}, {66, 50}}, {38});

    bar.goldText = AmountPill(root, "goldText", "coin", hud::kCoins);

    bar.gemText = AmountPill(root, "gemText", "gem", hud::kGems);
    Object& gems = bar.gemText->Owner();
    // Moves and resizes the number to make room in the pill for the plus button.
    gems.SetAnchoredPosition({-2, 1});
    gems.SetSize({140, hud::kGems.size.y});
    Button& addGem =
        IconButton(*gems.Parent(), "addGemButton", "plus", Tint::Green, {{-26, 0}, {66, 68}, kRight});
    // The event keeps the bar free of the shop: AddShop binds it to the bank tab.
    addGem.onClick.Bind([controller = Handle(stage.controller)] {
        controller->TrackingAddGem();
        controller->onGemShopWanted.Raise();
    });

    bar.storageText = AmountPill(root, "storageText", "storage", hud::kStorage);
    bar.storageText->SetText("Storage");
    // The pill around the text becomes the button, so it takes the name too.
    Object& storage = *bar.storageText->Owner().Parent();
    storage.name = "storageButton";
    bar.storageButton = Pressable(storage.Require<Image>());
}

}  // namespace brevanta
