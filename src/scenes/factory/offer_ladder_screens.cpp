/*
 * Builds the shop's limited offers: a booster offer and two pack popups, each pack with a button
 * on the HUD. One OfferLadder component on the controller's object ties them together, holding the
 * popups and buttons and listening to the top bar and the shop. A PackLook feeds both the popup
 * and the button of its pack, so names, pictures and discounts agree between them. The
 * controller's top bar, shop popup with its bank, and effects object must be set before
 * AddOfferLadder runs, since all of them are dereferenced here.
 */
#include <fmt/core.h>

#include "factory/factory_scene_ui.h"
#include "factory/top_bar.h"
#include "scenes/factory/hud.h"
#include "scenes/factory/offer_screens.h"
#include "scenes/factory/shop_screens.h"
#include "shop/bank.h"
#include "shop/boosters.h"
#include "shop/offers/offer_ladder.h"
#include "shop/shop_popup.h"
#include "ui/kit/kit.h"

namespace brevanta {
namespace {

using namespace kit;

// What tells one pack from the other on screen. The name is a prefix for object names: starterPack
// gives starterPackPopup, starterPackButton, starterPackText and the tags starterPack0,
// starterPack1 and so on. The position in discounts is the variant number, and variant 0 is the
// one without a discount.
struct PackLook {
    const char* name;
    const char* title;
    const char* pitch;
    const char* picture;
    /// In per cent, by variant.
    std::array<int, kOfferVariants> discounts;
};
constexpr PackLook kStarter{
    "starterPack", "Starter Pack", "A flying start for your factory!", "shop/starter_pack", {0, 30, 70}};
constexpr PackLook kSpecial{
    "specialPack", "Special Pack", "A treasure for master builders!", "shop/special_pack", {0, 30, 50}};

/// A red line through a former price.
void StrikeOut(Text& price) {
    // The line is a child of the price's own object, so it moves and hides with the text. Its
    // width is fixed at 130 and does not follow the length of the price.
    Image& line = Plate(price.Owner(), "Line", "round", {.size = {130, 6}});
    line.color = kAlertInk;
    line.Owner().SetRotation(10);
}

// The percentage also goes into the object's name, so 30 gives off30Gameobject reading 30% OFF.
// The position is fixed, which means the badges of one popup lie on top of each other and at most
// one should be visible.
Object& AddDiscountBadge(Object& panel, int percent) {
    Object& badge =
        Picture(panel, fmt::format("off{}Gameobject", percent), "shop/discount", {{-440, 170}, {190, 190}})
            .Owner();
    badge.SetRotation(10);
    Caption(badge, "Percent", fmt::format("{}%", percent), {{0, 16}, {130, 60}}, {54});
    Caption(badge, "Off", "OFF", {{0, -30}, {110, 40}}, {34});
    return Pulse(badge, 1.08f);
}

// Kind is the popup's component and must offer the members used here, from popup and
// discountBadges to ClosePopup and Buy. Both packs share this layout, so a change to it reaches
// both.
template <class Kind>
Kind& AddPackPopup(const FactoryStage& stage, const PackLook& look, const Pack& plain,
                   const Pack& discounted) {
    // The component goes on the controller's object, not on the popup, so hiding the popup does
    // not switch it off.
    Kind& offer = stage.controller.Owner().Add<Kind>();
    const PopupParts frame =
        PopupFrame(stage.dialogs, fmt::format("{}Popup", look.name), look.title, {1200, 720});
    Object& panel = frame.panel;
    offer.popup = frame.root;
    frame.close.onClick.Bind(offer, &Kind::ClosePopup);

    Sunburst(panel, {{-300, -20}, {540, 540}});
    Bob(Picture(panel, "Picture", look.picture, {{-300, -30}, {420, 420}}).Owner(), {0, 12}, 1.1f);
    Effect(panel, "Twinkle", Twinkle({400, 360}), {-300, -20});
    // Variant 0 has no discount and gets no badge, so the badges are stored one place lower than
    // their variant. For the starter pack, variant 1 puts 30 per cent in discountBadges[0] and
    // variant 2 puts 70 in discountBadges[1].
    for (int variant = 1; variant < kOfferVariants; ++variant) {
        offer.discountBadges[variant - 1] = AddDiscountBadge(panel, look.discounts[variant]);
    }

    Label(panel, "Pitch", look.pitch, {{250, 232}, {600, 50}}, {36});
    Object& contents = Plate(panel, "Contents", "card", {{250, 14}, {590, 340}}).Owner();
    offer.gemText = Amount(contents, "gemText", "gem", {{16, 100}, {320, 96}});
    // The plain and the discounted boosters take the same place on the card, so the offer has to
    // show one set and hide the other.
    offer.plainBoosters = AddPackBoosters(contents, "plainBoosters", plain, {{0, -62}, {560, 164}}, 18);
    offer.discountBoosters =
        AddPackBoosters(contents, "discountBoosters", discounted, {{0, -62}, {560, 164}}, 18);

    Object& prices = Row(panel, "Prices", {{250, -244}, {590, 120}}, 20);
    offer.preCostText = Label(prices, "preCostText", "", {.size = {170, 60}}, {46, kCenter, kSoftInk});
    StrikeOut(*offer.preCostText);
    Button& buy = PlainButton(prices, "BuyButton", Tint::Green, {.size = {360, 120}});
    Caption(buy.Owner(), "Word", "Buy now", {{0, 32}, {320, 40}}, {30});
    offer.costText = Caption(buy.Owner(), "costText", "", {{0, -12}, {320, 56}}, {48});
    buy.onClick.Bind(offer, &Kind::Buy);

    // The confetti hangs under the controller's effects object, outside the popup, so closing the
    // popup does not hide it.
    offer.confirmFx = Effect(*stage.controller.effects, "confirmFx", Confetti());
    // Both packs listen to the same signal, so a granted card closes whichever popup is open,
    // whatever the card was.
    stage.controller.shopPopup->bank->onCardGranted.Bind(offer, &Kind::ClosePopup);
    return offer;
}

OfferLadder::PackButton AddPackButton(Object& hudLayer, const PackLook& look, OfferLadder& ladder,
                                      void (OfferLadder::*open)()) {
    // Only one pack is on offer at a time, so the two share a place.
    Button& button = Hidden(PlainButton(hudLayer, fmt::format("{}Button", look.name), Tint::Orange,
                                        hud::SideSlot(hud::kPackSlot)));
    button.onClick.Bind(ladder, open);
    Object& face = PopIn(button.Owner(), 0.2f);
    Pulse(Picture(face, "Icon", look.picture, {{0, 8}, {84, 84}}).Owner(), 1.08f);

    OfferLadder::PackButton pack{
        face, Caption(face, fmt::format("{}Text", look.name), "", {{0, 8}, {124, 34}, kBottom}, {26})};
    // Here the index is the variant itself, unlike the badges in the popup, because variant 0 has
    // a tag too. The starter pack gets Offer, -30% and -70% in looks[0] to looks[2], all in one
    // place on the button.
    for (int variant = 0; variant < kOfferVariants; ++variant) {
        Object& tag =
            Plate(face, fmt::format("{}{}", look.name, variant), "bar_red", {{0, 0}, {84, 32}, kTop}).Owner();
        const int discount = look.discounts[variant];
        Caption(tag, "Text", discount > 0 ? fmt::format("-{}%", discount) : "Offer", {{0, 1}, {80, 32}},
                {kSmallestText});
        pack.looks[variant] = tag;
    }
    return pack;
}

void AddBoosterOffer(OfferLadder& ladder, Object& dialogs) {
    const PopupParts frame = PopupFrame(dialogs, "boosterOfferPopup", "One-time offer", {820, 760});
    Object& panel = frame.panel;
    ladder.boosterOfferPopup = frame.root;
    frame.close.onClick.Bind(ladder, &OfferLadder::CloseBoosterOffer);

    Sunburst(panel, {{0, 130}, {380, 380}});
    Bob(Picture(panel, "Picture", "shop/booster_offer", {{0, 130}, {310, 310}}).Owner(), {0, 10}, 1);
    Character(panel, "lily", "cheer", {{-540, -10}, {}, kBottom});

    Object& prices = Row(panel, "Prices", {{0, 108}, {700, 110}, kBottom}, 20);
    // Without the booster in the table, its name, its pitch and the crossed-out price are left
    // out, but the popup and its buy button are still built.
    if (const Booster* booster = Current<BoosterScriptable>().Find(OfferLadder::kOfferedBooster)) {
        Label(panel, "Name", std::string(BoosterName(BoosterKind::AutoTap)), {{0, -70}, {700, 60}}, {50});
        // The table's time is divided by 60 to read as minutes, so 600 is shown as 10.
        const std::string pitch = fmt::format("Every machine taps itself {} times a second, for {} minutes.",
                                              booster->x, booster->time / 60);
        Paragraph(panel, "Pitch", pitch, {{0, -150}, {600, 90}}, {32, kCenter, kSoftInk});
        StrikeOut(Label(prices, "preCostText", fmt::format("{} gems", booster->price), {.size = {170, 60}},
                        {38, kCenter, kSoftInk}));
    }
    const auto [buy, price] = PriceButton(prices, "BuyButton", "", "gem", Tint::Green, {.size = {320, 108}});
    // The price asked comes from the ladder's own constant, while the crossed-out one comes from
    // the booster table, so the two can change independently.
    price.SetText(std::to_string(OfferLadder::kBoosterOfferGems));
    buy.onClick.Bind(ladder, &OfferLadder::BuyBoosterOffer);
}

}  // namespace

void AddOfferLadder(const FactoryStage& stage) {
    FactorySceneUI& controller = stage.controller;
    OfferLadder& ladder = controller.Owner().Add<OfferLadder>();
    controller.offerLadder = ladder;
    // A change in the gem count prompts the check for the booster offer, and closing the shop
    // prompts the check for showing the starter pack.
    controller.topBar->onGemChanged.Bind(ladder, &OfferLadder::CheckBoosterOffer);
    controller.shopPopup->onClosed.Bind(ladder, &OfferLadder::CheckForceShowStarterPackPopup);

    const PackTable& table = Current<PackTable>();
    AddBoosterOffer(ladder, stage.dialogs);
    ladder.starterPack1Popup =
        AddPackPopup<StarterPackPopup>(stage, kStarter, table.starterCard, table.starterOffer);
    ladder.specialOfferPopup =
        AddPackPopup<SpecialOfferPopup>(stage, kSpecial, table.specialCard, table.specialOffer);
    ladder.starter = AddPackButton(stage.hud, kStarter, ladder, &OfferLadder::ShowStarterPackPopup);
    ladder.special = AddPackButton(stage.hud, kSpecial, ladder, &OfferLadder::ShowSpecialPackPopup);
}

}  // namespace brevanta
