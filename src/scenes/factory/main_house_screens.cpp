/*
 * Builds the house on the map and the two popups around its upgrade. A press on the walls or on
 * the sign asks the house to show the upgrade; accepting or closing goes to MainHousePopups on the
 * controller's object, which also holds both popups. The house and the popups get a drawing for
 * each level up front, stored at level - 1, so a change of level needs only another choice of
 * drawing. The texts that depend on the level start empty.
 */
#include "scenes/factory/main_house_screens.h"

#include <fmt/core.h>

#include "factory/factory_scene_ui.h"
#include "factory/house/main_house_popups.h"
#include "factory/map_table.h"
#include "ui/kit/kit.h"

namespace brevanta {
namespace {

using namespace kit;

constexpr const char* kHouse = "factory/house_";

/// `stem` and a level name each drawing.
HousePictures AddPictures(Object& parent, const std::string& name, const std::string& stem,
                          const Place& place) {
    // The drawings share one place and none is hidden here. With the name House and the stem
    // kHouse, level 1 gives the object House1, the picture factory/house_1 and slot 0.
    HousePictures pictures;
    for (int level = 1; level <= kTopMainHouseLevel; ++level) {
        const std::string number = std::to_string(level);
        pictures[level - 1] = Picture(parent, name + number, stem + number, place).Owner();
    }
    return pictures;
}

void AddHouse(const FactoryStage& stage) {
    Object& root = Box(stage.grounds, "MainHouse", {CurrentMap().house});
    MainHouse& house = root.Add<MainHouse>();
    for (int level = 1; level <= kTopMainHouseLevel; ++level) {
        // Level, drawing and gem figure are kept together. Level 1 is entry 0 and takes
        // mainHouseGems[0], so the table needs a figure for each level up to the top one.
        house._mainHouseStats[level - 1] = {
            level, Standing(root, fmt::format("House{}", level), kHouse + std::to_string(level)),
            Current<BuildingTable>().mainHouseGems[level - 1]};
    }

    // The drawings have wide empty corners, which belong to the neighbours.
    Image& walls = Picture(root, "Walls", "", {{0, 70}, {280, 260}});
    // Clear rather than hidden, as it still has to take the presses. It covers 280 by 260, centred
    // 70 above the house's origin.
    walls.color = kClear;
    Pressable(walls).onClick.Bind(house, &MainHouse::ShowUpgrade);

    Object& signs = SignsOf(root);
    Image& sign = Plate(signs, "_buttonUpgradeMainHouse", "sign", {{0, -110}, {124, 88}});
    Pressable(sign).onClick.Bind(house, &MainHouse::ShowUpgrade);
    house._textLevelOnTable = Caption(sign.Owner(), "_textLevelOnTable", "", {{0, 3}, {100, 70}}, {28});
    house._textLevelOnTable->style.lineSpacing = 0.85f;
    house.arrowUpgrade =
        Hidden(Bob(Picture(signs, "arrowUpgrade", IconPath("arrow_up"), {{72, -84}, {60, 60}}).Owner()));
    house.particleSystemUpgrade = Effect(signs, "particleSystemUpgrade", Sparkles(300), {0, 90});
}

void AddBenefits(UpgradeMainHousePopup& popup, Object& panel) {
    Object& output = Plate(panel, "_rootProductionOutput", "card", {{270, 216}, {480, 130}}).Owner();
    popup._rootProductionOutput = output;
    Picture(output, "Icon", IconPath("output"), {{76, 2}, {92, 92}, kLeft});
    Label(output, "Title", "Production output", {{60, 30}, {320, 40}}, {30, kLeft, kSoftInk});
    popup._textProductionOutput =
        Label(output, "_textProductionOutput", "", {{60, -20}, {320, 60}}, {54, kLeft, kGoodInk});

    Object& theme = Plate(panel, "_textThemeUnlockTitle", "card", {{270, -28}, {480, 326}}).Owner();
    // Despite its name this is the whole card, so hiding it takes the title and the style pictures
    // along.
    popup._textThemeUnlockTitle = theme;
    Label(theme, "Title", "Rooms to furnish", {{0, -38}, {420, 40}, kTop}, {30, kCenter, kSoftInk});
    popup._imageThemeUnlock = AddPictures(theme, "Style", "styles/style_", {{0, -20}, {360, 240}});
}

/// What surrounds the house once it has its top level.
Object& AddFinale(Object& panel) {
    // One layer holds all of it, so the popup can show or hide the finale as a whole through
    // _textNotifyLevelMax.
    Object& finale = Layer(panel, "_textNotifyLevelMax");
    Sunburst(finale, {{0, 40}, {520, 520}});
    Label(finale, "Text", "The finest house in the land!", {{0, 280}, {800, 50}}, {40});
    Character(finale, "max", "cheer", {{-370, -250}}).Owner().SetScale(0.7f);
    Character(finale, "lily", "cheer", {{370, -250}}).Owner().SetScale(0.7f);
    return finale;
}

UpgradeMainHousePopup& AddOffer(const FactoryStage& stage, MainHousePopups& popups) {
    const PopupParts frame = PopupFrame(stage.popups, "upgradeMainHousePopup", "Main house", {1140, 760});
    Object& panel = frame.panel;
    UpgradeMainHousePopup& popup = frame.root.Add<UpgradeMainHousePopup>();
    // Made before the drawings of the house, which then lie on top of its sunburst.
    popup._textNotifyLevelMax = AddFinale(panel);
    popup._imageMainHouseInUpgradePopups = AddPictures(panel, "House", kHouse, {{-256, 90}, {440, 420}});
    AddBenefits(popup, panel);

    Object& level = Box(panel, "_rootBarLevelMainHouse", {{-256, -164}, {480, 56}});
    popup._rootBarLevelMainHouse = level;
    // The two levels and the bar share 480 pixels: the current level takes 0 to 96, the bar 104 to
    // 424 and the top level 432 to 480, which leaves 8 free on each side of the bar.
    Image& fill = Bar(level, "Bar", Tint::Orange, {{24, 0}, {320, 44}}).fill;
    fill.SetFillAmount(1);
    popup._imageCurrentLevelMainHouse = fill;
    popup._textLevelCurrentMainHouse =
        Label(level, "_textLevelCurrentMainHouse", "", {{48, 0}, {96, 48}, kLeft}, {38});
    popup._textMaxLevelMainHouse =
        Label(level, "_textMaxLevelMainHouse", "", {{-24, 0}, {48, 48}, kRight}, {38});

    const auto accept = PriceButton(panel, "_buttonAceptUpgradeMainHouse", "Upgrade", "gem", Tint::Green,
                                    {{0, 100}, {380, 120}, kBottom});
    popup._buttonAceptUpgradeMainHouse = accept.button;
    popup._textGemInButtonAcept = accept.price;
    accept.button.onClick.Bind(popups, &MainHousePopups::AcceptUpgrade);
    frame.close.onClick.Bind(popups, &MainHousePopups::CloseUpgrade);
    return popup;
}

// On the dialogs layer, which lies above the offer's, so it covers the offer if that is still
// open.
UpgradeCongratulationMainHousePopup& AddCongratulation(const FactoryStage& stage, MainHousePopups& popups) {
    const PopupParts frame =
        PopupFrame(stage.dialogs, "_popupCongratulationUpgradeMainHouse", "Congratulations!", {780, 780});
    Object& panel = frame.panel;
    auto& popup = frame.root.Add<UpgradeCongratulationMainHousePopup>();
    Sunburst(panel, {{0, 80}, {520, 520}});
    popup._imagesMainHouse = AddPictures(panel, "House", kHouse, {{0, 100}, {460, 440}});
    Label(panel, "Message", "Home has never looked so good!", {{0, -180}, {680, 50}}, {36});
    Character(panel, "lily", "cheer", {{530, 0}, {}, kBottom});

    Button& ok = TextButton(panel, "_buttonOK", "OK", Tint::Green, {{0, 104}, {320, 104}, kBottom});
    // OK and the cross share one handler, so it makes no difference which one the player uses.
    for (Button* button : {&ok, &frame.close}) {
        button->onClick.Bind(popups, &MainHousePopups::HidePopupCongratulationUpgradeMainHouse);
    }
    Effect(panel, "Confetti", WhenShown(Confetti()), {0, 100});
    return popup;
}

}  // namespace

void AddMainHouse(const FactoryStage& stage) {
    AddHouse(stage);
    // Added before the popups are built, since both builders bind their buttons to it.
    MainHousePopups& popups = stage.controller.Owner().Add<MainHousePopups>();
    stage.controller.mainHousePopups = popups;
    popups.upgradeMainHousePopup = AddOffer(stage, popups);
    popups.upgradeCongratulationMainHousePopup = AddCongratulation(stage, popups);
}

}  // namespace brevanta
