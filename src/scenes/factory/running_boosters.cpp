/*
 * Builds the strip of boosters in the HUD, with a pill for the value and time of each of three
 * kinds, and an invitation to the booster shop. The widgets go to `BoosterTicker` as slots. Taps
 * on pills and pluses first pass through `LeadToBoosters`, which binds a report to the ticker and
 * the opening of the shop. The ticker must be in the controller before any slot is added, since
 * the helpers reach it from there.
 */
#include <fmt/core.h>

#include "factory/factory_scene_ui.h"
#include "factory/top_bar.h"
#include "scenes/factory/goal_screens.h"
#include "scenes/factory/hud.h"
#include "shop/booster_ticker.h"
#include "shop/shop_popup.h"
#include "ui/kit/kit.h"

namespace brevanta {

using namespace kit;

namespace {

using TapReport = void (BoosterTicker::*)();

constexpr float kIconSize = 72;

/// Makes of `face` a way to the boosters.
Object& LeadToBoosters(Image& face, FactorySceneUI& controller, TapReport report) {
    Button& button = Pressable(face);
    // Two bindings on one click: the ticker's report, which differs from button to button, and the
    // shop page, which is the same for all.
    button.onClick.Bind(*controller.boosterTicker, report);
    button.onClick.Bind([] { ShopPopup::Open(ShopPopup::kBoosters); });
    return face.Owner();
}

/// A picture with a green plus on its corner.
Image& AddMarker(Object& parent, std::string name, std::string_view sprite, Vec2 at = {0, 0}) {
    Image& face = Picture(parent, std::move(name), sprite, {at, Vec2{kIconSize - 8}});
    Object& corner = Plate(face.Owner(), "Corner", "button_green", {{-4, 8}, {64, 66}, kBottomRight}).Owner();
    Picture(corner, "Plus", IconPath("plus"), {{0, 4}, {48, 48}});
    // The plate is built large and then shrunk with its plus, from 64 by 66 to about 35 by 36.
    corner.SetScale(0.55f);
    return face;
}

void AddSlot(Object& strip, FactorySceneUI& controller, BoosterKind kind, TapReport report) {
    const std::string name = fmt::format("booster{}", static_cast<int>(kind));
    const std::string picture = fmt::format("shop/booster_{}", static_cast<int>(kind));
    // Craft gets no plus in the strip, so this flag also decides which report its pill makes.
    const bool isSold = kind != BoosterKind::Craft;

    // The layout places the frame, so that the pill is free to sink and spring.
    Object& frame = Hidden(Box(strip, name, {.size = {284, kIconSize}}));
    Image& face = Plate(frame, "Pill", "pill", {{14, 0}, {256, 54}});
    // With a plus beside it, the pill reports an info tap and leaves the kind's own report to the
    // plus. Craft has no plus, so its pill carries that report itself.
    Object& pill = LeadToBoosters(face, controller, isSold ? &BoosterTicker::TrackingBoosterInfoTap : report);
    PopIn(frame, 0.5f);
    Pulse(Picture(pill, "Icon", picture, {{8, 0}, Vec2{kIconSize}, kLeft}).Owner(), 1.06f);

    BoosterTicker::Slot slot{
        .kind = kind,
        .frame = frame,
        .valueText = Caption(pill, name + "ValueText", "", {{80, 1}, {72, 48}, kLeft}, {34, kCenter, kGold}),
        .timerText = Label(pill, name + "TimerText", "", {{-78, 1}, {124, 48}, kRight}, {27}),
        .plus = {}};
    // The plus is a child of the strip and not of the frame, so it can be shown while the frame is
    // hidden. For Craft it stays empty, which users of the slot have to expect.
    if (isSold) slot.plus = LeadToBoosters(AddMarker(strip, name + "Plus", picture), controller, report);
    controller.boosterTicker->slots.push_back(slot);
}

}  // namespace

void AddRunningBoosters(const FactoryStage& stage) {
    FactorySceneUI& controller = stage.controller;
    Object& root = Layer(stage.hud, "RunningBoosters");
    BoosterTicker& ticker = root.Add<BoosterTicker>();
    // Has to come before the slots: `AddSlot` and `LeadToBoosters` dereference this field.
    controller.boosterTicker = ticker;

    Object& strip = Row(root, "Strip", hud::kRunningBoosters, 24);
    AddSlot(strip, controller, BoosterKind::Output, &BoosterTicker::TrackingBooster1Tap);
    AddSlot(strip, controller, BoosterKind::Craft, &BoosterTicker::TrackingBooster3Tap);
    AddSlot(strip, controller, BoosterKind::AutoTap, &BoosterTicker::TrackingBooster4Tap);

    // Takes the same place as the strip.
    Object& invitation = Box(root, "Invitation", hud::kRunningBoosters);
    // The level governs the outer box, while the ticker gets the pill inside it. Each switches its
    // own object, so neither undoes the other's choice.
    controller.topBar->ShowFromLevel(invitation, TopBar::boosterUnlock);
    Image& face = Plate(invitation, "boosterPlus", "pill", {{-10, 0}, {210, 54}});
    Object& pill = LeadToBoosters(face, controller, &BoosterTicker::TrackingBoosterInfoTap);
    AddMarker(pill, "Icon", "kit/icon/booster", {-84, 0});
    Label(pill, "Text", "Boost!", {{24, 1}, {130, 48}}, {30});
    ticker.boosterPlus = pill;
}

}  // namespace brevanta
