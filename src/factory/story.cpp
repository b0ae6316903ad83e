/*
 * Shows the story with music and sound muted; CloseStory must follow, because it is what turns
 * them on again.
 */
#include "factory/story.h"

#include "core/sound/sound_manager.h"

namespace brevanta {

void Story::ShowStory() {
    storyGameobject->SetActive(true);
    Mute(true);
}

void Story::CloseStory() {
    storyGameobject->SetActive(false);
    Mute(false);
}

void Story::Mute(bool mute) {
    const SoundManager& sound = *SoundManager::Instance();
    sound.musicAudioSource->SetMuted(mute);
    sound.soundAudioSource->SetMuted(mute);
}

}  // namespace brevanta
