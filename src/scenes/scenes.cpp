#include "scenes/scenes.h"

#include "core/scene_names.h"
#include "engine/base/run.h"
#include "orders/pickup_generator.h"
#include "scenes/factory/factory_scene.h"
#include "scenes/house_map_scene.h"
#include "scenes/loading_scene.h"
#include "scenes/room/room_scene.h"
#include "scenes/room/room_templates.h"

namespace brevanta {

void DefineScenes() {
    DefineRoomTemplates();
    // Read now, so that a piece which no room has stops the launch rather than a game in progress.
    static_cast<void>(Current<PickupTable>());
    Scenes& scenes = Current<Scenes>();
    scenes.Define(scene::kLoading, LoadingScene());
    scenes.Define(scene::kFactory, FactoryScene());
    scenes.Define(scene::kRoom, RoomScene());
    scenes.Define(scene::kHouseMap, HouseMapScene());
}

}  // namespace brevanta
