/*
 * Switches its object on or off at each scene change, judging by the object's tag.
 */
#include "ui/overlay/ui_by_scene.h"

#include "core/scene_names.h"
#include "engine/base/run.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"

namespace brevanta {
namespace {

// The first tag hides in two scenes, the second in the room alone, and other tags in none.
bool IsHiddenIn(std::string_view sceneName, std::string_view tag) {
    if (tag == UIByScene::kHouseMapOnly) return sceneName == scene::kRoom || sceneName == "MergeScene";
    return tag == UIByScene::kHouseMapMerge && sceneName == scene::kRoom;
}

}  // namespace

void UIByScene::OnStart() {
    Current<Scenes>().changed.Add(
        *this, [this](const std::string& name) { Owner().SetActive(!IsHiddenIn(name, Owner().tag)); });
}

}  // namespace brevanta
