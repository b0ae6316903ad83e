/*
 * Builds the factory upgrades twice over: as buildings standing on the map and as cards on which
 * they are bought and raised. A number counted from 1 ties the two together, choosing the pictures
 * and, less one, the slot in every array. AddFactoryUpgrades files its buildings with the manager,
 * while AddUpgradesView returns a popup whose cards already hold their widgets and call back with
 * their number.
 */
#include "scenes/factory/upgrade_screens.h"

#include <fmt/core.h>

#include "factory/building_table.h"
#include "factory/factory_manager.h"
#include "factory/map_table.h"
#include "factory/upgrades/factory_upgrade.h"
#include "factory/upgrades/upgrade_factory_popup.h"
#include "ui/kit/kit.h"

namespace brevanta {
namespace {

using namespace kit;

struct Wording {
    const char* title;
    const char* description;
};
// Ordered by upgrade number, so entry 0 belongs to number 1. Raising kFactoryUpgradeCount without
// adding a row still compiles, but leaves null pointers for the new card's texts.
constexpr Wording kWordings[kFactoryUpgradeCount] = {
    {"Upgrade Cost", "Machines are cheaper to upgrade"},
    {"Offline Earning", "Make more while you are away"},
    {"Wood Output", "Each level boosts another machine"},
    {"Order Value", "A shop front that raises your house value"}};

// Four cards and three gaps fill the view exactly: 4 * 335 + 3 * 20 = 1400. Change one width and
// the others must follow.
constexpr Vec2 kCardSize{335, kUpgradesViewSize.y};
constexpr float kCardGap = 20;

// Both arguments count from 1: number 2 with look 3 gives "factory/upgrade2_3".
std::string PicturePath(int number, int look) {
    return fmt::format("factory/upgrade{}_{}", number, look);
}

// Both buttons take the same place at the card's foot, so only one should show at a time. The card
// keeps each button with its own price text.
void AddButtons(UpgradeFactoryPopup& popup, Object& plate, int number) {
    UpgradeFactoryPopup::Card& card = popup.cards[number - 1];
    const Place place{{0, 76}, {kCardSize.x - 40, 112}, kBottom};

    const auto buy =
        PriceButton(plate, fmt::format("buyUpgrade{}Button", number), "Build", "coin", Tint::Orange, place);
    buy.button.onClick.Bind(popup, &UpgradeFactoryPopup::Buy, number);
    card.buyUpgradeButton = buy.button;
    card.costBuyText = buy.price;

    const auto raise =
        PriceButton(plate, fmt::format("upgrade{}Button", number), "Upgrade", "coin", Tint::Green, place);
    raise.button.onClick.Bind(popup, &UpgradeFactoryPopup::Upgrade, number);
    card.upgradeButton = raise.button;
    card.costText = raise.price;
}

void AddCard(UpgradeFactoryPopup& popup, Object& row, int number) {
    UpgradeFactoryPopup::Card& card = popup.cards[number - 1];
    const Wording& wording = kWordings[number - 1];
    Object& plate = Plate(row, fmt::format("Upgrade{}", number), "card", {.size = kCardSize}).Owner();

    card.upgradeTitleText =
        Label(plate, "upgradeTitleText", wording.title, {{0, -42}, {300, 48}, kTop}, {36});
    Object& lawn = Plate(plate, "Lawn", "card_good", {{0, -196}, {295, 240}, kTop}).Owner();
    card.upgradeImage = Picture(lawn, "upgradeImage", PicturePath(number, 1), {{0, 6}, {228, 228}});
    card.levelBar =
        Drive<PowerBar>(Bar(lawn, "levelBar", Tint::Blue, {{0, -16}, {250, 40}, kBottom}, BarText::With));
    card.upgradeValueText =
        Label(plate, "upgradeValueText", "", {{0, -68}, {280, 60}}, {52, kCenter, kGoodInk});
    Paragraph(plate, "Description", wording.description, {{0, -136}, {290, 68}}, {26, kCenter, kSoftInk});
    AddButtons(popup, plate, number);
    card.upgradeNewSkinFx = Effect(lawn, "upgradeNewSkinFx", Sparkles());
}

}  // namespace

void AddFactoryUpgrades(const FactoryStage& stage, FactoryManager& manager) {
    for (int number = 1; number <= kFactoryUpgradeCount; ++number) {
        Image& picture = Standing(stage.grounds, fmt::format("FactoryUpgrade{}", number),
                                  PicturePath(number, 1), CurrentMap().upgrades[number - 1]);
        FactoryUpgrade& building = picture.Owner().Add<FactoryUpgrade>(number, picture);
        // The order of pictureLevels decides the picture: for building 2 the first level gets
        // upgrade2_1, the second upgrade2_2. `look` starts again at 1 for each building, so each
        // needs as many pictures as there are levels.
        for (int look = 1; int level : Current<BuildingTable>().pictureLevels) {
            building.upgradeSprites.push_back({level, PicturePath(number, look++)});
        }
        building.newSkinFx = Effect(picture.Owner(), "newSkinFx", Sparkles(220));
        manager.factoryUpgrades[number - 1] = building;
    }
}

UpgradeFactoryPopup& AddUpgradesView(Object& parent) {
    // The component gets an object of its own, apart from the view, so hiding the view does not
    // deactivate the component.
    UpgradeFactoryPopup& popup = Object::Create("UpgradeFactoryPopup").Add<UpgradeFactoryPopup>();
    popup.view = Hidden(Layer(parent, "UpgradesView"));
    Object& row = Row(*popup.view, "Cards", {.size = kUpgradesViewSize}, kCardGap);
    for (int number = 1; number <= kFactoryUpgradeCount; ++number) AddCard(popup, row, number);
    return popup;
}

}  // namespace brevanta
