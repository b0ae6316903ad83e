/*
 * Builds the hidden backdrop of the story on the dialogs layer and hands its root to the Story
 * component, which is added to the controller's object.
 */
#include "scenes/factory/story_screen.h"

#include "factory/factory_scene_ui.h"
#include "factory/story.h"
#include "ui/kit/kit.h"

namespace brevanta {

void AddStory(const FactoryStage& stage) {
    Story& story = stage.controller.Owner().Add<Story>();
    stage.controller.story = story;

    // The frame and both characters hang below this root, so they show and hide with it.
    Object& root = kit::Hidden(kit::Dimmer(stage.dialogs, "storyGameobject"));
    story.storyGameobject = root;
    Object& frame = kit::Panel(root, "Frame", {{0, 20}, {1760, 940}}).Owner();
    kit::Picture(frame, "Towns", "city/map", {.size = {1680, 860}});
    kit::Character(root, "max", "talk", {{-700, 0}, {}, kit::kBottom});
    kit::Character(root, "lily", "cheer", {{700, 0}, {}, kit::kBottom});
}

}  // namespace brevanta
