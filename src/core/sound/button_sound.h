#pragma once

#include "core/sound/sound_manager.h"

namespace brevanta {

/// What a button's click is bound to for its sound.
class ButtonSound : public Component {
public:
    void PlayButtonSound() { PlaySound(&SoundManager::buttonSound); }
};

}  // namespace brevanta
