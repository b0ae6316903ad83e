/*
 * Builds two visitors, a helicopter that crosses the screen and a present that has a path on each
 * map, both with a popup that offers a booster for a video. One Visitors component on the
 * controller's object receives both watch buttons and holds the handles to the popups and the
 * visitors. A tap on the present goes through FactoryManager instead, which therefore gets the
 * present and its popup too. AddVisitors makes each popup before the object that leads to it, as
 * the wiring needs both.
 */
#include <fmt/core.h>

#include "core/sound/button_sound.h"
#include "factory/factory_manager.h"
#include "factory/factory_scene_ui.h"
#include "factory/map_table.h"
#include "scenes/factory/hud.h"
#include "scenes/factory/video_reward_screens.h"
#include "shop/boosters.h"
#include "shop/rewards/helicopter_moving.h"
#include "shop/rewards/present_reward.h"
#include "shop/rewards/visitors.h"
#include "ui/cameras/camera_panning.h"
#include "ui/kit/kit.h"

namespace brevanta {
namespace {

using namespace kit;

/// A button over the whole of `object`, which a slipping finger does not turn into a drag of the map.
Button& MakeTappable(Object& object) {
    // The clear image shows nothing but gives the pointer a surface to hit, even where the drawing
    // has gaps.
    Image& area = Layer(object, "TapArea").Add<Image>();
    area.color = kClear;
    area.catchesPointer = true;
    object.Add<PanningBlocker>();
    Button& button = object.Add<Button>();
    button.onClick.Bind(object.Add<ButtonSound>(), &ButtonSound::PlayButtonSound);
    return button;
}

/// It crosses the screen, not the map, so that it is seen wherever the camera is.
HelicopterMoving& AddHelicopter(Object& hud) {
    Object& flight = Hidden(Box(hud, "HelicopterFlight"));
    // First among the HUD's children, so that the HUD's other parts are drawn over the flight.
    flight.SetSiblingIndex(0);
    // On a screen 1920 wide, whose edges lie 960 from the centre, both ends at 1200 are out of
    // sight, so the helicopter neither pops up nor vanishes in view.
    Spline& curve =
        Box(flight, "Curve")
            .Add<Spline>(std::vector<Vec2>{{-1200, 60}, {-600, 150}, {0, 220}, {600, 150}, {1200, 230}});

    // The cursor moves this body, and the tap area fills its 210 by 190. The drawing is scaled as
    // a child, since scaling the body would shrink the tap area too.
    Object& body = Box(flight, "Helicopter", {.size = {210, 190}});
    Object& picture = Box(body, "Picture", {{8, 10}});
    picture.Add<Skeleton>("helicopter", "fly");
    picture.SetScale(0.54f);
    MakeTappable(body);

    HelicopterMoving& helicopter = body.Add<HelicopterMoving>();
    helicopter.cursor = body.Add<SplineCursor>(curve);
    return helicopter;
}

PresentReward& AddPresent(Object& grounds) {
    // Of all the signs on the map, those of what stands lowest are in front.
    Object& thing = Box(grounds, "Presents", {{0, -kScreenSize.y}});
    // The shift up undoes the shift down of `thing`: with a height of 1080, -1080 + 1080 = 0. Only
    // the sorting sees the low position, and the paths still count from the middle of the grounds.
    Object& root = Box(SignsOf(thing), "PresentReward", {{0, kScreenSize.y}});
    Object& box = Hidden(Box(root, "Present", {.size = {170, 170}}));
    box.Add<Skeleton>("present");
    Effect(box, "Sparkles", WhenShown(Sparkles(200)));

    PresentReward& present = root.Add<PresentReward>();
    present.rewardButton = MakeTappable(box);
    // The curves follow the order of the map table, so a map's index there is also the index of
    // its curve.
    for (const FactoryMap& map : Current<MapTable>().maps) {
        present.splineCurve.emplace_back(Box(root, map.name).Add<Spline>(map.presents));
    }
    return present;
}

/// The visitor beside the card of the booster that it brings.
void ShowCargo(const VideoOfferParts& popup, std::string_view sprite, const BoosterData& booster) {
    const BoosterKind kind = KindOfBooster(booster.id);
    Picture(popup.showcase, "Visitor", sprite, {{-120, 0}, {290, 250}});
    Object& card = Picture(popup.showcase, "Booster", "", {{150, 0}, {180, 180}}).Owner();
    card.Require<Image>().sprite = BoosterPicture(kind);
    Caption(card, "Multiplier", fmt::format("x{}", booster.x), {{-10, 14}, {110, 70}, kBottomRight}, {60});
    // The `g` format drops needless zeros: 600 seconds read as 10 minutes, 90 as 1.5.
    popup.description.SetText(
        fmt::format("Watch a short video to get\n<color=lime>{} x{}</color> for {:g} minutes!",
                    BoosterName(kind), booster.x, booster.dRemainingSeconds / 60));
}

}  // namespace

void AddVisitors(const FactoryStage& stage, FactoryManager& registry) {
    Visitors& visitors = stage.controller.Owner().Add<Visitors>();
    stage.controller.visitors = visitors;
    visitors.clearView = Box(stage.hud, "ClearView", hud::kClearView);

    const VideoOfferParts airDrop =
        VideoOfferPopup(stage.dialogs, "helicopterRewardPopup", "Special delivery!");
    ShowCargo(airDrop, "shop/helicopter", Visitors::HelicopterBooster());
    airDrop.frame.close.onClick.Bind(visitors, &Visitors::OnCloseHelicopterReward);
    WatchButton(airDrop.frame.panel, "watchButton").onClick.Bind(visitors, &Visitors::GetHelicopterRewardAds);
    visitors.helicopterRewardMoving = AddHelicopter(stage.hud);
    // Visitors and the helicopter share one popup. This reads helicopterRewardMoving, so it has to
    // follow the line that sets it.
    visitors.helicopterRewardPopup = visitors.helicopterRewardMoving->helicopterRewardPopup =
        airDrop.frame.root;

    const VideoOfferParts find = VideoOfferPopup(stage.dialogs, "presentsRewardPopup", "A present for you!");
    ShowCargo(find, "shop/present", Visitors::PresentBooster());
    WatchButton(find.frame.panel, "watchButton").onClick.Bind(visitors, &Visitors::GetPresentAds);
    visitors.presentsRewardPopup = registry.presentsRewardPopup = find.frame.root;
    visitors.presentReward = registry.presentReward = AddPresent(stage.grounds);
    registry.presentReward->rewardButton->onClick.Bind(registry, &FactoryManager::ShowPresentRewardPopup);
}

}  // namespace brevanta
