#pragma once

#include "engine/scene/object.h"

namespace brevanta {

/// The opening story, over which the tutorial tells how the factory began. The game is silent while it is
/// told, and both music and sound are on again afterwards, whatever the settings said before.
class Story : public Component {
public:
    void ShowStory();
    void CloseStory();

    Handle<Object> storyGameobject;

private:
    static void Mute(bool mute);
};

}  // namespace brevanta
