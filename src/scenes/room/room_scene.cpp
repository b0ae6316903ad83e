/*
 * Builds the room scene on one shared frame. AddStage makes two cameras that look at the room and
 * one that sees the interface alone, then the canvas with the room's controller and three layers.
 * These travel as a RoomStage through the screen builders that Build calls in turn. The builders
 * meet in the controller: one stores its buttons and popups there and a later one reads them, so
 * the order of the calls matters.
 */
#include "scenes/room/room_scene.h"

#include "engine/gfx/canvas.h"
#include "room/delivery/room_tasks.h"
#include "room/room_scene_ui.h"
#include "room/room_table.h"
#include "room/sharing/screenshot_camera.h"
#include "scenes/room/cards_screen.h"
#include "scenes/room/order_screen.h"
#include "scenes/room/placement_screen.h"
#include "scenes/room/receipt_screen.h"
#include "scenes/room/share_screen.h"
#include "scenes/room/tutorial_screen.h"
#include "ui/cameras/camera_controller.h"
#include "ui/kit/kit.h"

namespace brevanta {
namespace {

constexpr int kInterfaceLayer = 5;
// Layer 5 gives the bit 1 << 5 = 32. The room cameras take the complement of this mask and the
// interface camera takes the mask itself, so no layer is drawn by both kinds.
constexpr std::uint32_t kInterfaceOnly = 1u << kInterfaceLayer;
/// Over the panels and the card that is being carried.
constexpr int kEffectsSortOrder = 2;
constexpr Color kBareWall = Color::Hex(0xf0d9b5);

Camera& AddRoomCamera(std::string name) {
    Camera& camera = Object::Create(std::move(name)).Add<Camera>();
    camera.Owner().SetPosition(kRoomCenter);
    // The orthographic size is half the height of the view, hence the division by two before
    // pixels become world units.
    camera.orthographicSize = kRoomSize.y / 2 / kPixelsPerUnit;
    camera.layers = ~kInterfaceOnly;
    camera.background = kBareWall;
    return camera;
}

/// The room fills its view exactly, and a drop is measured through the interface's camera, which would not
/// follow a zoom or a pan. So the controller is given no room for either.
void AddController(Camera& camera) {
    CameraController& controller = camera.Owner().Add<CameraController>();
    controller.turnOnZoom = controller.turnOnMove = false;
    controller.sizeRoomLimitMin = controller.sizeRoomLimitMax = kScreenSize.x / kPixelsPerUnit;
}

RoomStage AddStage() {
    Camera& mainCamera = AddRoomCamera("Main Camera");
    mainCamera.Owner().tag = Camera::kMainTag;
    AddController(mainCamera);
    AddRoomCamera("ScreenshotCamera").Owner().Add<ScreenshotCamera>();

    Camera& uiCamera = Object::Create("UI Camera").Add<Camera>();
    uiCamera.order = 1;
    uiCamera.layers = kInterfaceOnly;

    Object& screen = Object::Create("RoomSceneUI");
    screen.layer = kInterfaceLayer;
    screen.Add<Canvas>(Canvas::Mode::Camera).camera = uiCamera;
    RoomSceneUI& controller = screen.Add<RoomSceneUI>();
    controller.mainCamera = mainCamera;
    controller.tasks = screen.Add<RoomTasks>();

    const RoomStage stage{controller, uiCamera, kit::Layer(screen, "Hud"), kit::Layer(screen, "Popups"),
                          kit::Layer(screen, "Effects")};
    stage.effects.Add<Canvas>(Canvas::Mode::Camera, kEffectsSortOrder);
    return stage;
}

void Build() {
    const RoomStage stage = AddStage();
    AddCardsPanel(stage);
    AddOrderPanel(stage);
    AddPlacementEffects(stage);
    AddReceipt(stage);
    AddSharePopup(stage);
    // Has to stay behind the other builders: it reads the controller's claim button and receipt
    // while it fills its table of steps.
    AddRoomTutorialSteps(stage);
}

}  // namespace

SceneDefinition RoomScene() {
    return {Build};
}

}  // namespace brevanta
