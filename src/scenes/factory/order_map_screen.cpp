/*
 * Builds the order map: a city picture with a house for each area, clouds and a sign over all
 * areas but the first, and pins for the orders. MapPopup holds the pins, the refresh controls and
 * the order preview, while CityView on the ground keeps the houses and covers. Children are
 * created from back to front, so the order of the loops decides what lies over what. The
 * controller's top bar must already be set, because the button that opens the map is unlocked
 * through it.
 */
#include "scenes/factory/order_map_screen.h"

#include <fmt/core.h>

#include "engine/gfx/canvas.h"
#include "factory/factory_scene_ui.h"
#include "factory/top_bar.h"
#include "orders/map/city_table.h"
#include "orders/map/map_popup.h"
#include "orders/map/order_preview_popup.h"
#include "scenes/factory/hud.h"
#include "scenes/factory/order_preview_screen.h"
#include "scenes/factory/prestige_panel_screen.h"
#include "tutorial/target_markers.h"
#include "ui/kit/kit.h"

namespace brevanta {

using namespace kit;

namespace {

constexpr Vec2 kCityMapSize{1680, 860};

const std::string& TownName(int index) {
    return Current<MapTable>().maps.at(index).name;
}

// The index counts from 0 but object and picture names count from 1, so index 0 is house1 with
// city/house_1. The press passes no index on: every house opens the same prestige panel.
CityView::House AddHouse(Object& ground, int index, PrestigePanel& prestige) {
    const Vec2 at = Current<CityTable>().areas[index].house;
    Image& picture =
        Picture(ground, fmt::format("house{}", index + 1), fmt::format("city/house_{}", index + 1), {at});
    Pressable(picture).onClick.Bind(prestige, &PrestigePanel::Open);
    Object& house = picture.Owner();
    Object& flag = Picture(house, "Flag", "city/flag", {{92, -40}}).Owner();
    Caption(house, "Name", TownName(index), {{0, -104}, {270, 40}}, {30});
    Object& rating = Box(house, "Rating", {{0, 124}});
    // The rating box, its stars and the flag go back to CityView, so each can be changed after the
    // house is built.
    return {rating, AddStarRow(rating, {0, 0}, 48), flag};
}

// Unlike the houses, clouds and signs carry the plain index in their names. Index 1 therefore
// makes cloud1 and dominate1, which cover house2.
CityView::Cover AddCover(Object& ground, int index) {
    constexpr int kClouds = 12, kCloudKinds = 3;
    const float x = Current<CityTable>().areas[index].house.x;
    Object& clouds = Box(ground, fmt::format("cloud{}", index), {{x + 10, 0}});
    // Twelve clouds make six rows of two, one on each side, with the right one 44 higher than the
    // left. Cloud 0 lands at (-130, 363), cloud 1 at (130, 407) and cloud 11 at (105, -343). Odd
    // rows sit closer to the middle so that the edges do not line up.
    for (int i = 0; i < kClouds; ++i) {
        const int row = i / 2;
        const float side = i % 2 == 0 ? -1 : 1;
        const Vec2 at{side * (row % 2 == 0 ? 130 : 105), 385 - 150 * static_cast<float>(row) + 22 * side};
        Image& cloud =
            Picture(clouds, "Cloud", fmt::format("city/cloud_{}", (i + row) % kCloudKinds + 1), {at});
        cloud.color = kWhite.WithAlpha(0.93f);
        // The clouds take the pointer themselves, so that a press on them does not reach the house
        // underneath.
        cloud.catchesPointer = true;
    }
    // Neighbouring areas drift in opposite directions, as the sign of the offset follows the
    // index.
    Bob(clouds, {index % 2 == 0 ? -14 : 14, 0}, 3);

    // The sign hangs on the ground, not on the clouds, so it stays still while they drift.
    Image& sign = Plate(ground, fmt::format("dominate{}", index), "sign", {{x, -40}, {380, 96}});
    return {clouds, sign, Picture(sign.Owner(), "Image", "city/padlock", {{0, 112}}),
            Caption(sign.Owner(), "Title", TownName(index), {{0, 2}, {340, 60}}, {38})};
}

// Slots count from 1, and that number is what ShowOrder receives. The caller passes the well as
// ground, so pins are siblings of the city picture and come after it, above houses and clouds. No
// position is given here, so all pins start in the same spot.
MapPopup::Pin AddPin(Object& ground, int slot, MapPopup& map) {
    constexpr Vec2 kOpening{0, 17};
    constexpr Place kMark{{44, -16}, {48, 48}};
    // The pin's drawing lies over the portrait, so the button itself shows nothing.
    Image& touch = Picture(ground, fmt::format("order{}Transform", slot), "", {.size = {120, 150}});
    touch.color = kClear;
    Button& button = Pressable(touch);
    button.onClick.Bind(map, &MapPopup::ShowOrder, slot);

    Object& pin = touch.Owner();
    pin.Add<TutorialNeedTransform>();
    // The glow is created first to lie behind the rest, and the pin's drawing comes after the
    // avatar so that its opening frames the portrait.
    Object& glow =
        Hidden(Spin(Picture(pin, "Highlight", "city/pin_glow", {kOpening, {240, 240}}).Owner(), 10));
    Picture(pin, "Halo", "kit/circle", {kOpening, {140, 140}});
    Image& avatar = Picture(pin, "Avatar", "", {kOpening, {96, 96}});
    Picture(pin, "Pin", "city/pin");
    // The hammer and the lock share kMark, so a pin should show at most one of them.
    return {button, avatar, glow, Picture(pin, "Taken", "orders/hammer", kMark).Owner(),
            Picture(pin, "Locked", IconPath("lock"), kMark).Owner()};
}

// Refreshing takes two steps: the small button on the map calls RequestGemRefresh, and the button
// in the question popup calls ConfirmGemRefresh. Both show the same price text.
void AddRefresh(MapPopup& map, Object& root, Object& panel) {
    const std::string price = std::to_string(MapPopup::gemToRefresh);
    Object& control = Plate(panel, "Refresh", "card", {{-290, 72}, {460, 120}, kBottomRight}).Owner();
    Picture(control, "Clock", IconPath("clock"), {{56, 2}, {68, 68}, kLeft});
    map.cooldownText = Label(control, "cooldownText", "", {{-50, 2}, {170, 90}}, {30});
    const PriceButtonParts now =
        PriceButton(control, "gemRefreshButton", "Now", "gem", Tint::Blue, {{-98, 2}, {170, 100}, kRight});
    now.price.SetText(price);
    now.button.onClick.Bind(map, &MapPopup::RequestGemRefresh);
    map.gemRefreshButton = now.button;

    // The question hangs under the map's own root, so it disappears along with the map.
    const PopupParts ask = PopupFrame(root, "refreshPanel", "New customers", {760, 560});
    map.refreshPanel = ask.root;
    ask.close.onClick.Bind(ask.root, &Object::SetActive, false);
    Picture(ask.panel, "Icon", IconPath("map"), {{0, 110}, {170, 170}});
    Paragraph(ask.panel, "Question", "Replace the offers on the map with new ones right now?",
              {{0, -32}, {620, 100}}, {34});
    const PriceButtonParts confirm = PriceButton(ask.panel, "confirmRefreshButton", "Refresh", "gem",
                                                 Tint::Green, {{0, 110}, {300, 120}, kBottom});
    confirm.price.SetText(price);
    confirm.button.onClick.Bind(map, &MapPopup::ConfirmGemRefresh);
}

void AddEntry(const FactoryStage& stage, MapPopup& map) {
    Button& entry = IconButton(stage.hud, "openMapButton", "map", Tint::Teal, hud::kMap, "Map");
    stage.controller.openMapButton = entry;
    entry.onClick.Bind(map, &MapPopup::ShowPopup);
    entry.Owner().Add<TutorialNeedTransform>();
    // The unlock level is the same constant that the order panel prints on its lock, so the two
    // stay in step.
    stage.controller.topBar->ShowFromLevel(entry.Owner(), TopBar::openMapUnlock);
}

}  // namespace

void AddOrderMap(const FactoryStage& stage) {
    MapPopup& map = Layer(stage.popups, "mapPopup").Add<MapPopup>();
    const PopupParts frame = PopupFrame(map.Owner(), "Map", "Delivery Orders", kCityMapSize + Vec2{64, 110});
    map.popup = frame.root;
    frame.close.onClick.Bind(map, &MapPopup::ClosePopup);
    // ClosePopup is skipped when the map is not showing, since the hide-all signal also comes
    // while the map is closed.
    stage.controller.OnHideAll(FactorySceneUI::Closable::Map).Bind([map = Handle(map)] {
        if (map->IsShowing()) map->ClosePopup();
    });

    Object& well = Plate(frame.panel, "Well", "inset", {{0, 0}, kCityMapSize + 12.f}).Owner();
    // The well moves behind whatever PopupFrame has already put in the panel, which would
    // otherwise be covered by the map.
    well.SetSiblingIndex(0);
    Object& ground = Picture(well, "City", "city/map", {.size = kCityMapSize}).Owner();
    ground.Add<Clip>();

    // The prestige panel has to exist before the houses, because each house binds its press to it.
    map.prestige = AddPrestigePanel(frame.root, frame.panel);
    CityView& city = ground.Add<CityView>();
    map.city = city;
    for (int i = 0; i < kMapCount; ++i) city.houses[i] = AddHouse(ground, i, *map.prestige);
    // Covers begin at area 1 because the first area is never clouded, so area 1 goes into
    // covers[0]. They follow in a loop of their own so that every cloud lies above every house.
    for (int i = 1; i < kMapCount; ++i) city.covers[i - 1] = AddCover(ground, i);
    for (int slot = 1; slot <= kMapSlotCount; ++slot) map.pins[slot - 1] = AddPin(well, slot, map);

    AddRefresh(map, frame.root, frame.panel);
    map.orderPreviewPopup = AddOrderPreview(stage.popups);
    AddEntry(stage, map);
}

}  // namespace brevanta
