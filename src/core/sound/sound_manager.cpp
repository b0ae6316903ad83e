/*
 * Plays sound through three sources, for music, one-shot effects and the positioning loop, so that
 * each can be stopped or changed alone. The sources must be attached before use, as
 * AddSoundManager does. Muting sound blocks new effects, while muting music only silences its
 * source.
 */
#include "core/sound/sound_manager.h"

#include <utility>

#include "engine/base/clock.h"

#include "engine/scene/object.h"

namespace brevanta {

void SoundManager::SetMuteMusic(bool mute) {
    _muteMusic = mute;
    musicAudioSource->SetMuted(mute);
}

void SoundManager::PlaySoundEfx(const AudioClipRef& clip) {
    if (_muteSound) return;
    const std::int64_t frame = Current<Clock>().Frame();
    const auto [last, isFirstTime] = lastPlayedFrame_.try_emplace(clip, frame);
    // A clip's first request is recorded by try_emplace and plays. After that, a second request in
    // frame 7 finds 7 and stays silent, while one in frame 8 finds 7 and plays.
    if (isFirstTime || std::exchange(last->second, frame) != frame) soundAudioSource->PlayOneShot(clip);
}

void SoundManager::CreateMusicTheme(const Playlist& list, std::size_t index) {
    if (list.empty()) return;
    musicAudioSource->clip = list[index < list.size() ? index : 0];
    musicAudioSource->playOnEnable = true;
    musicAudioSource->loop = true;
    musicAudioSource->Play();
}

// The list is taken by value because the coroutine outlives the call. It waits out the entry at
// `index` before switching, so that entry should already be playing. In a list of three, index 2
// is followed by 0; an index past the end finishes at once.
Routine SoundManager::playNextMusicTheme(Playlist list, std::size_t index) {
    while (index < list.size()) {
        co_yield RealSeconds{list[index]->seconds};
        index = (index + 1) % list.size();
        musicAudioSource->clip = list[index];
        musicAudioSource->Play();
    }
}

void SoundManager::PlayPositioningSound() {
    if (_muteSound) return;
    positioningAudioSource->clip = positioningDecorSound;
    positioningAudioSource->loop = true;
    positioningAudioSource->Play();
}

void SoundManager::PositioningSound(float volume) {
    if (!_muteSound) positioningAudioSource->SetVolume(volume);
}

// Does not test the mute flag, so a loop begun before muting can still be stopped.
void SoundManager::StopPositioningSound() {
    positioningAudioSource->Stop();
    positioningAudioSource->clip = nullptr;
    positioningAudioSource->loop = false;
}

SoundManager& AddSoundManager() {
    Object& object = Object::Create("SoundManager");
    SoundManager& player = object.Add<SoundManager>();
    player.musicAudioSource = object.Add<AudioSource>();
    player.soundAudioSource = object.Add<AudioSource>();
    player.positioningAudioSource = object.Add<AudioSource>();
    return player;
}

void PlaySound(AudioClipRef SoundManager::*effect) {
    if (const auto player = SoundManager::Instance()) player->PlaySoundEfx(*player.*effect);
}

}  // namespace brevanta
