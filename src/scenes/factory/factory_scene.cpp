/*
 * Puts the factory scene together. AddStage creates the camera, the map and the interface layers
 * and returns them as a FactoryStage; Build passes that stage to one builder after another, and
 * each adds its own part. The order in Build matters, because some builders use what earlier ones
 * have stored in the controller or returned. FactoryScene wraps Build in a definition together
 * with the loading of an atlas.
 */
#include "scenes/factory/factory_scene.h"

#include "engine/gfx/atlas.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/sprite_renderer.h"
#include "factory/factory_scene_ui.h"
#include "factory/ground_order.h"
#include "factory/prestige/prestige_background.h"
#include "scenes/factory/foliage.h"
#include "scenes/factory/goal_screens.h"
#include "scenes/factory/invitation_screens.h"
#include "scenes/factory/level_up_screen.h"
#include "scenes/factory/machine_screens.h"
#include "scenes/factory/main_house_screens.h"
#include "scenes/factory/offer_screens.h"
#include "scenes/factory/offline_screens.h"
#include "scenes/factory/order_map_screen.h"
#include "scenes/factory/order_panel_screen.h"
#include "scenes/factory/prestige_screens.h"
#include "scenes/factory/settings_screen.h"
#include "scenes/factory/shop_screens.h"
#include "scenes/factory/top_bar_screen.h"
#include "scenes/factory/tutorial_screens.h"
#include "scenes/factory/upgrade_screens.h"
#include "scenes/factory/video_reward_screens.h"
#include "scenes/online/factory_online.h"
#include "tutorial/tutorial_manager.h"
#include "ui/cameras/camera_panning.h"
#include "ui/kit/kit.h"

namespace brevanta {
namespace {

// Sorting orders from back to front. Signs have their own level so that a sign is not covered by
// the ground of a neighbour.
enum SortOrder { kBackground, kGrounds, kSigns, kInterface };

// The map is shown a little small and off centre, so that the house and the first four machines fit between
// the parts of the HUD. Its middle and its size are in world units.
constexpr float kMapScale = 0.9f;
constexpr Vec2 kMapMiddle{0.5f, 0};
constexpr Vec2 kMapSize{30, 19};

/// `unit` is the length of the layer's own unit in world units.
void LayOnMap(Object& layer, float unit) {
    layer.SetPosition(kMapMiddle);
    layer.SetScale(unit * kMapScale);
}

void AddPanning(Object& camera) {
    CameraPanning& panning = camera.Add<CameraPanning>();
    // The limits apply to the camera's centre, so the visible part is taken off the map's size.
    // The scaled map is 27 by 17.1; a view of 20 by 10 would leave 7 by 7.1, or 3.5 to either side
    // of the middle.
    panning._clampCameraPos = Rect::Around(kMapMiddle, kMapSize * kMapScale - kScreenSize / kPixelsPerUnit);
    panning.isTutorialMaskShowing = [] {
        // Looked up on each call, and a missing manager counts as no tutorial.
        const Handle<TutorialManager> manager = TutorialManager::Instance();
        return manager && manager->IS_TUTORIAL();
    };
}

FactoryStage AddStage() {
    Object& cameraObject = Object::Create("Main Camera");
    cameraObject.tag = Camera::kMainTag;
    Camera& camera = cameraObject.Add<Camera>();
    AddPanning(cameraObject);

    Object& background = Object::Create("Background");
    background.Add<SpriteRenderer>(LoadSprite("background1/background")).sortingOrder = kBackground;
    background.Add<PrestigeBackground>();
    Object& grounds = Object::Create("Grounds").Add<Canvas>(Canvas::Mode::World, kGrounds).Owner();
    grounds.Add<GroundOrder>();
    LayOnMap(background, 1);
    // The background is measured in world units, but this canvas is laid out in pixels, so its
    // unit is one pixel. At 100 pixels per unit its scale would be 0.01 * 0.9 = 0.009.
    LayOnMap(grounds, 1 / kPixelsPerUnit);

    Object& screen = Object::Create("FactorySceneUI").Add<Canvas>(Canvas::Mode::Camera, kInterface).Owner();
    // The elements of a braced list are evaluated from left to right, so the controller is added
    // first and the layers are created in the order Hud, Popups, Dialogs. Effects follows after
    // them.
    const FactoryStage stage{screen.Add<FactorySceneUI>(),
                             camera,
                             grounds,
                             kit::Layer(screen, "Hud"),
                             kit::Layer(screen, "Popups"),
                             kit::Layer(screen, "Dialogs")};
    stage.controller.effects = kit::Layer(screen, "Effects");
    return stage;
}

void Build() {
    AddTutorial();
    const FactoryStage stage = AddStage();
    // The top bar comes before the achievements, which write their button into it.
    AddTopBar(stage);
    AddOrderPanel(stage);
    AddQuestPanel(stage);
    AddRunningBoosters(stage);
    AddAchievements(stage);
    AddNotificationReward(stage);
    // The scenery is built first, as it is an argument here. The registry that comes back is
    // needed by the upgrades, the visitors and the tutorial steps, so those have to stay below
    // this line.
    FactoryManager& registry = AddMachines(stage, AddScenery(stage));
    AddFactoryUpgrades(stage, registry);
    AddNewMachinePopup(stage);
    AddUpgradeMachinePopup(stage);
    AddNewMaterialPanel(stage);
    AddStoragePopup(stage);
    AddMainHouse(stage);
    AddFoliage(stage);
    AddPrestige(stage);
    AddOfflineEarnings(stage);
    AddOrderMap(stage);
    AddShop(stage);
    AddVideoOffers(stage);
    AddGiftPick(stage);
    AddVisitors(stage, registry);
    AddLevelUpPopup(stage);
    AddInvitations(stage);
    AddSettings(stage);
    AddOfferLadder(stage);
    AddMembership(stage);
    AddPromoCodes(stage);
    AddOnline(stage);
    AddTutorialSteps(stage, registry);
}

}  // namespace

Object& SignsOf(Object& thing) {
    // A canvas of its own lets the signs sort above all the grounds while they still move with the
    // thing they belong to.
    return thing.AddChild("Signs").Add<Canvas>(Canvas::Mode::World, kSigns).Owner();
}

SceneDefinition FactoryScene() {
    SceneDefinition scene{Build};
    // The atlas name is asked for when the preparation runs, not when the definition is made.
    scene.preparations.emplace_back([] { Current<Atlases>().Prefetch(PrestigeBackground::AtlasName()); });
    return scene;
}

}  // namespace brevanta
