/*
 * Builds the shop's tab for gems and packs: pack cards and the promo code button on the left, a
 * grid of tiles on the right, and the effect and dialog that go with received gems. AddTile and
 * AddCard return a Sale with the parts that matter, and their callers bind the button to a Bank
 * method and store the labels in the Bank. Headings and prices left empty here are reached through
 * those labels.
 */
#include <fmt/core.h>

#include "engine/anim/authored_tween.h"
#include "factory/factory_scene_ui.h"
#include "scenes/factory/shop_screens.h"
#include "shop/bank.h"
#include "shop/shop_popup.h"
#include "ui/kit/kit.h"

namespace brevanta {
namespace {

using namespace kit;

// Four tiles and three gaps make a grid 4 * 234 + 3 * 12 = 972 wide. Two rows of it are 2 * 314 +
// 12 = 640 high.
constexpr Vec2 kPackCardSize{410, 548}, kTileSize{234, 314};
constexpr float kGap = 12;

struct GemTile {
    const char* name;
    const char* ribbon;
};
// Indexed by the value of GemPack, so the order has to follow that enum. The first string names
// the tile's object, and an empty second one means no ribbon.
constexpr GemTile kGemTiles[kGemPackCount] = {
    {"pack1", ""}, {"pack2", ""}, {"pack3", ""}, {"packMost", "Most popular"}, {"packBest", "Best value"}};

// Refers to objects that the scene owns, so it is meant for use while building; the Bank keeps
// handles instead.
struct Sale {
    Object& plate;
    Text& heading;
    Button& button;
    Text& price;
};

Sale AddTile(Object& grid, std::string name, std::string_view picture, std::string heading, std::string price,
             Tint tint = Tint::Green) {
    Object& plate = Plate(grid, std::move(name), "card", {.size = kTileSize}).Owner();
    Picture(plate, "Picture", picture, {{0, 14}, {176, 176}});
    Text& label = Label(plate, "numberText", std::move(heading), {{0, -34}, {206, 48}, kTop}, {38});
    Button& button = TextButton(plate, "BuyButton", std::move(price), tint, {{0, 50}, {204, 76}, kBottom});
    // The price is the first child of the button. Whatever is added to the button later, such as
    // the icon of the free tile, has to come after it.
    return {plate, label, button, button.Owner().Child(0).Require<Text>()};
}

// The amount is read from the pack table once, while the scene is built. The price moves 26 to the
// right to make room for the video icon, which covers -72 to -20.
void AddFreeTile(Bank& bank, Object& grid) {
    const std::string gems = std::to_string(Current<PackTable>().freeValue);
    const Sale tile = AddTile(grid, "packFree", "shop/tv", gems, "Free", Tint::Blue);
    tile.price.Owner().SetAnchoredPosition({26, kAboveLip});
    Picture(tile.button.Owner(), "Icon", IconPath("video"), {{-46, kAboveLip}, {52, 52}});
    tile.button.onClick.Bind(bank, &Bank::BuyFree);
    bank.freeGemNotice = Badge(tile.button.Owner(), "freeGemNotice");
}

// The index picks the name, the picture and the label slot together: index 0 gives "shop/gems_1"
// and gemPackLabels[0]. Each button passes its own pack to the same Bank::Buy.
void AddGemTile(Bank& bank, Object& grid, GemPack pack) {
    const int index = static_cast<int>(pack);
    const auto& [name, ribbon] = kGemTiles[index];
    const Sale tile = AddTile(grid, name, fmt::format("shop/gems_{}", index + 1), "", "");
    tile.button.onClick.Bind(bank, &Bank::Buy, pack);
    bank.gemPackLabels[index] = {tile.heading, tile.price};
    if (*ribbon == '\0') return;
    Object& tag = Plate(tile.plate, "Tag", "bar_red", {{0, -50}, {196, 36}}).Owner();
    Caption(tag, "Text", ribbon, {{0, 1}, {186, 34}}, {kSmallestText});
}

void AddTiles(Bank& bank, Object& content) {
    const float width = 4 * kTileSize.x + 3 * kGap;
    // The centre lies half the width, 486, to the left of the right edge, which puts the grid
    // flush with that edge.
    Object& grid = Box(content, "Tiles", {{-width / 2, 0}, {width, kShopTabSize.y}, kRight});
    grid.Add<GridLayout>(kTileSize, Vec2{kGap, kGap}, 4);
    AddFreeTile(bank, grid);
    for (int index = 0; index < kGemPackCount; ++index) AddGemTile(bank, grid, static_cast<GemPack>(index));

    const Sale noAds = AddTile(grid, "removeAds", "shop/remove_ads", "No ad breaks", "");
    noAds.button.onClick.Bind(bank, &Bank::BuyRemoveAds);
    bank.removeAdsButton = noAds.button;
    bank.removeAdsCostText = noAds.price;

    const Sale membership =
        AddTile(grid, "membership", "shop/membership", "Membership", "Try free", Tint::Purple);
    bank.membershipButton = membership.button;
    bank.membershipText = membership.price;
    // Words need more room than the gem counts in the same 206 wide label, so these two headings
    // are set smaller than the usual 38.
    noAds.heading.style.size = membership.heading.style.size = 32;
}

// The centre lies half a card in from the top left corner, at {205, -274}, so the card fills that
// corner. Both packs get this same place and would overlap if shown together. The pack is used
// only for its boosters; the gem count and the price start empty.
Sale AddCard(Object& content, std::string name, std::string title, std::string_view picture,
             const Pack& pack) {
    Object& plate = Plate(content, std::move(name), "card_good",
                          {kPackCardSize * Vec2{0.5f, -0.5f}, kPackCardSize, kTopLeft})
                        .Owner();
    Sunburst(plate, {{0, 108}, {250, 250}});
    Bob(Picture(plate, "Picture", picture, {{0, 110}, {230, 230}}).Owner(), {0, 6}, 1.1f);
    Caption(plate, "Title", std::move(title), {{0, -40}, {370, 56}, kTop}, {42, kCenter, kGold});
    Text& gems = Amount(plate, "numberText", "gem", {{14, -12}, {200, 56}});
    AddPackBoosters(plate, "Boosters", pack, {{0, -110}, {380, 126}}, 12);
    Button& button = TextButton(plate, "BuyButton", "", Tint::Orange, {{0, 54}, {300, 80}, kBottom});
    return {plate, gems, button, button.Owner().Child(0).Require<Text>()};
}

void AddCards(Bank& bank, Object& content) {
    const PackTable& table = Current<PackTable>();
    const Sale starter =
        AddCard(content, "packStarter", "Starter Pack", "shop/starter_pack", table.starterCard);
    starter.button.onClick.Bind(bank, &Bank::BuyStarter);
    bank.packStarter = starter.plate;
    bank.starterLabels = {starter.heading, starter.price};

    const Sale special =
        AddCard(content, "packSpecial", "Special Pack", "shop/special_pack", table.specialCard);
    special.button.onClick.Bind(bank, &Bank::BuySpecial);
    bank.packSpecial = special.plate;
    bank.specialLabels = {special.heading, special.price};
    bank.packSpecialBuyButton = special.button;

    // The button fills the lowest 80 units under the cards. The tab has to be at least 548 + 80 =
    // 628 high, or the button would reach into the card.
    const Place below{{kPackCardSize.x / 2, 40}, {kPackCardSize.x, 80}, kBottomLeft};
    bank.promoCodeButton = TextButton(content, "promoCodeButton", "Promo code", Tint::Teal, below);
    // The caption gives way to the ticket, which covers -160 to -64 from the button's middle.
    bank.promoCodeButton->Owner().Child(0).SetAnchoredPosition({44, kAboveLip});
    Picture(bank.promoCodeButton->Owner(), "Icon", "shop/ticket", {{-112, kAboveLip}, {96, 64}});
}

Tween SwellAndVanish(Object& self) {
    // The previous run ended at scale 0, so the start is set anew each time. The whole run takes
    // 0.35 + 1 + 0.25 = 1.6 seconds.
    self.SetScale(0.2f);
    return Tween::Sequence(self)
        .Append(Tween::Scale(self, 1, 0.35f).SetEase(Ease::OutBack))
        .AppendInterval(1)
        .Append(Tween::Scale(self, 0, 0.25f).SetEase(Ease::InBack))
        .OnComplete([&self] { self.SetActive(false); });
}

void AddGemFx(Bank& bank, Object& effects) {
    Object& fx = Hidden(Box(effects, "getGemFx"));
    // Switching the object on is what plays the effect. SwellAndVanish switches it off again at
    // the end, and without that the next activation would change nothing and play nothing.
    fx.Add<AuthoredTween>("GetGem", SwellAndVanish, AuthoredTween::Plays::OnEnable);
    Sunburst(fx, {{0, 40}, {560, 560}});
    Picture(fx, "Picture", IconPath("gems"), {{0, 60}, {220, 220}});
    Effect(fx, "Sparkles", WhenShown(Sparkles(320)));
    bank.getGemFx = fx;
    bank.getGemText = Caption(fx, "Text", "", {{0, -100}, {500, 120}}, {96});
}

void AddFreeGemCongratulation(Bank& bank, Object& dialogs) {
    const PopupParts frame = PopupFrame(dialogs, "bankCongratulation", "Free gems!", {700, 600});
    Sunburst(frame.panel, {{0, 90}, {320, 320}});
    Bob(Picture(frame.panel, "Picture", "shop/gems_1", {{0, 100}, {240, 240}}).Owner(), {0, 10}, 1);
    Effect(frame.panel, "Sparkles", WhenShown(Sparkles(260)), {0, 90});
    bank.freeGemCongratulation = frame.root;
    bank.freeGemCongratulationText = Caption(frame.panel, "Amount", "", {{0, -70}, {400, 100}}, {80});

    // Captures its own handle to the root, because the frame's parts are a local that is gone by
    // the time a button is pressed. The close button and the okay button share this action.
    const auto close = [root = Handle(frame.root)] { root->SetActive(false); };
    frame.close.onClick.Bind(close);
    TextButton(frame.panel, "okButton", "Great!", Tint::Green, {{0, 104}, {320, 104}, kBottom})
        .onClick.Bind(close);
}

}  // namespace

void AddBankTab(const FactoryStage& stage, ShopPopup& shop, Object& content) {
    // The Bank is added to the shop's object and not to the tab's content, so hiding the content
    // does not disable it. The gem effect goes into the controller's effects layer, which has to
    // exist by now.
    Bank& bank = shop.Owner().Add<Bank>();
    shop.bank = bank;
    AddCards(bank, content);
    AddTiles(bank, content);
    AddGemFx(bank, *stage.controller.effects);
    AddFreeGemCongratulation(bank, stage.dialogs);
}

}  // namespace brevanta
