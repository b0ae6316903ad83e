/*
 * Builds two popups in `stage.dialogs`: one that offers a prestige step with its cost and its
 * effect, and one that shows the reward afterwards. The offer is mostly blank, with its title,
 * texts and price handed to `PrestigePopup` to fill. The reward popup holds two finished views,
 * written here from the constants in `prestige`, and is stored in the controller so that other
 * code can reach it.
 */
#include "scenes/factory/prestige_screens.h"

#include "factory/factory_scene_ui.h"
#include "factory/prestige/prestige_popup.h"
#include "factory/prestige/prestige_reward_popup.h"
#include "factory/prestige/prestige_rules.h"
#include "shop/boosters.h"
#include "ui/duration_text.h"
#include "ui/kit/kit.h"

namespace brevanta {
namespace {

using namespace kit;

// Returns the number's text, so the caller can store it. With the two samples at -270 and 270, the
// cards leave 200 between them for the arrow.
Text& AddSample(Object& panel, const std::string& name, const char* heading, const char* piece, float x) {
    Object& card = Plate(panel, name + "Card", piece, {{x, -134}, {340, 140}}).Owner();
    Label(card, "Heading", heading, {{0, 38}, {300, 36}}, {28, kCenter, kSoftInk});
    return Amount(card, name, "coin", {{24, -18}, {230, 64}});
}

void AddOffer(const FactoryStage& stage) {
    // The component sits on this holder and the window beneath it, so hiding the window leaves the
    // component's object active. The reward popup does it the other way and puts its component on
    // the window's root.
    Object& holder = Layer(stage.dialogs, "PrestigePopup");
    PrestigePopup& popup = holder.Add<PrestigePopup>();
    const PopupParts frame = PopupFrame(holder, "popup", "", {1000, 840});
    Object& panel = frame.panel;
    popup.popup = frame.root;
    // The title is created empty and handed over, so one window can name different steps.
    popup.titleText = frame.title;
    frame.close.onClick.Bind(popup, &PrestigePopup::ClosePopup);

    Sunburst(panel, {{-190, 250}, {240, 240}});
    Bob(Picture(panel, "Crown", IconPath("prestige"), {{-190, 248}, {136, 136}}).Owner(), {0, 8}, 1);
    popup.prestigeText = Caption(panel, "prestigeText", "", {{160, 250}, {460, 120}}, {100, kLeft, kGold});

    // The description's green needs a dark ground.
    Image& board = Plate(panel, "Board", "round", {{0, 56}, {880, 180}});
    board.color = kInk;
    popup.descriptionText =
        Paragraph(board.Owner(), "descriptionText", "", {.size = {820, 160}}, {33, kCenter, kPaper});

    popup.numberLeftText = AddSample(panel, "numberLeftText", "An order now", "card", -270);
    Bob(Picture(panel, "Arrow", IconPath("arrow_right"), {{-8, -134}}).Owner(), {16, 0});
    popup.numberRightText = AddSample(panel, "numberRightText", "Afterwards", "card_good", 270);

    const auto confirm =
        PriceButton(panel, "confirmButton", "Confirm", "coin", Tint::Green, {{0, 116}, {400, 124}, kBottom});
    confirm.button.onClick.Bind(popup, &PrestigePopup::Prestige);
    popup.confirmButton = confirm.button;
    popup.costText = confirm.price;
}

void AddPrize(Object& row, SpriteRef picture, std::string amount, std::string_view name) {
    Object& card = Plate(row, "Prize", "card", {.size = {250, 310}}).Owner();
    Sunburst(card, {{0, 50}, {200, 200}});
    // The picture arrives as a loaded sprite and not as a path, so it is set after an empty
    // `Picture` has been made.
    Picture(card, "Picture", "", {{0, 50}, {160, 160}}).sprite = std::move(picture);
    Label(card, "Amount", std::move(amount), {{0, -66}, {220, 52}}, {44});
    Label(card, "Name", std::string(name), {{0, -112}, {220, 36}}, {28, kCenter, kSoftInk});
}

Object& AddRewardView(Object& panel, std::string name, std::string message, const prestige::Reward& reward) {
    // Starts hidden, so the popup shows no prizes until one of its views is activated.
    Object& view = Hidden(Layer(panel, std::move(name)));
    Label(view, "Message", std::move(message), {{0, 216}, {820, 56}}, {38});
    // Three prizes fit: 3 * 250 + 2 * 24 = 798 of 820. A fourth would need 1072.
    Object& row = Row(view, "Prizes", {{0, 10}, {820, 310}}, 24);
    for (std::string_view id : reward.boosters) {
        // An id without a booster in the current table is skipped, and the other prizes still
        // appear. Duration and picture are read once, while the view is built, so the table has to
        // be available by then.
        if (const Booster* booster = Current<BoosterScriptable>().Find(id)) {
            AddPrize(row, booster->sprite, SpacedDuration(booster->time), BoosterName(KindOfBooster(id)));
        }
    }
    // The gems come last and get a card whatever their number, even 0.
    AddPrize(row, LoadSprite(IconPath("gems")), std::to_string(reward.gems), "Gems");
    return view;
}

void AddRewardPopup(const FactoryStage& stage) {
    const PopupParts frame = PopupFrame(stage.dialogs, "prestigeRewardPopup", "Well done!", {920, 680});
    Object& panel = frame.panel;
    PrestigeRewardPopup& popup = frame.root.Add<PrestigeRewardPopup>();
    stage.controller.prestigeRewardPopup = popup;

    popup.enhanceReward =
        AddRewardView(panel, "enhanceReward", "Your factory has been enhanced!", prestige::kEnhanceReward);
    popup.moveNewCityReward =
        AddRewardView(panel, "moveNewCityReward", "Welcome to your new home!", prestige::kMoveReward);
    popup.confirmBtn =
        TextButton(panel, "confirmBtn", "Collect", Tint::Green, {{0, 104}, {340, 104}, kBottom});
    popup.closeButton = frame.close;
    // `confirmBtn` has to be set before this loop reads it. `Get` turns the stored reference into
    // a plain pointer, so that both entries have the same type.
    for (Button* button : {popup.confirmBtn.Get(), &frame.close}) {
        button->onClick.Bind(popup, &PrestigeRewardPopup::ClosePopup);
    }
    // At 610 from the centre, the two stand beyond the window's half width of 460, one on either
    // side.
    Character(panel, "max", "cheer", {{-610, 0}, {}, kBottom});
    Character(panel, "lily", "cheer", {{610, 0}, {}, kBottom});
    Effect(panel, "confetti", WhenShown(Confetti()), {0, 100});
}

}  // namespace

void AddPrestige(const FactoryStage& stage) {
    AddOffer(stage);
    AddRewardPopup(stage);
}

}  // namespace brevanta
