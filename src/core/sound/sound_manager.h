#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "core/single_instance.h"
#include "engine/audio/audio_source.h"

namespace brevanta {

/// Plays every sound of the game: the scene's music, the named effects, and the loop that follows a dragged
/// piece of furniture. It lives for the whole run. The two mute flags are not saved.
class SoundManager : public SingleInstance<SoundManager, Lifespan::Run> {
public:
    using Playlist = std::vector<AudioClipRef>;

    [[nodiscard]] bool MuteSound() const { return _muteSound; }
    void SetMuteSound(bool mute) { _muteSound = mute; }
    [[nodiscard]] bool MuteMusic() const { return _muteMusic; }
    /// Muted music runs on unheard.
    void SetMuteMusic(bool mute);

    /// Effects may overlap, but one that is asked for twice in a frame sounds once, and not twice as loud.
    void PlaySoundEfx(const AudioClipRef& clip);
    void PlayButtonSound() { PlaySoundEfx(buttonSound); }
    void PlayGetCoinSound() { PlaySoundEfx(getCoinSound); }
    void PlayGetGemSound() { PlaySoundEfx(getGemSound); }
    void PlayTextCountingSound() { PlaySoundEfx(textCountSound); }
    void PlayPopupSound() { PlaySoundEfx(popupSound); }
    void PlayActionSound() { PlaySoundEfx(actionSound); }

    /// Loops the entry at `index`, or the first when there is no such entry. An empty list changes nothing.
    void CreateMusicTheme(const Playlist& list, std::size_t index);
    /// Plays the list round and round, once the entry at `index` has run out.
    Routine playNextMusicTheme(Playlist list, std::size_t index);

    void PlayPositioningSound();
    /// From 0, far from the piece's spot, to 1, on it.
    void PositioningSound(float volume);
    void StopPositioningSound();

    Handle<AudioSource> musicAudioSource;
    Handle<AudioSource> soundAudioSource;
    Handle<AudioSource> positioningAudioSource;

    Playlist listRoomAudio{LoadAudioClip("room")};
    /// The factory's music.
    Playlist listMergeAudio{LoadAudioClip("factory")};

    AudioClipRef machineTapSound = LoadAudioClip("machine_tap");
    AudioClipRef collectMaterialSound = LoadAudioClip("collect_material");
    AudioClipRef storageSound = LoadAudioClip("storage");
    AudioClipRef buttonSound = LoadAudioClip("button");
    AudioClipRef claimRandOrderSound = LoadAudioClip("claim_rand_order");
    AudioClipRef craftDragMaterialSound = LoadAudioClip("craft_drag_material");
    AudioClipRef getCoinSound = LoadAudioClip("get_coin");
    AudioClipRef getGemSound = LoadAudioClip("get_gem");
    AudioClipRef newRandOrderSound = LoadAudioClip("new_rand_order");
    AudioClipRef shippingSound = LoadAudioClip("shipping");
    AudioClipRef shippingReleaseSound = LoadAudioClip("shipping_release");
    AudioClipRef actionSound = LoadAudioClip("action");
    AudioClipRef switchOrderSound = LoadAudioClip("switch_order");
    AudioClipRef cleanTrashSound = LoadAudioClip("clean_trash");
    AudioClipRef decorPositionPerfectSound = LoadAudioClip("decor_position_perfect");
    AudioClipRef decorPositionSound = LoadAudioClip("decor_position");
    AudioClipRef positioningDecorSound = LoadAudioClip("positioning_decor");
    AudioClipRef claimOrderSound = LoadAudioClip("claim_order");
    AudioClipRef upgradeMachineSound = LoadAudioClip("upgrade_machine");
    AudioClipRef upgradeMachineSkinSound = LoadAudioClip("upgrade_machine_skin");
    AudioClipRef offlineEarningSound = LoadAudioClip("offline_earning");
    AudioClipRef popupSound = LoadAudioClip("popup");
    AudioClipRef textCountSound = LoadAudioClip("text_count");
    AudioClipRef shippingItemSound = LoadAudioClip("shipping_item");

private:
    bool _muteSound = false;
    bool _muteMusic = false;
    std::map<AudioClipRef, std::int64_t> lastPlayedFrame_;
};

/// A sound player with its three sources, on an object of its own.
SoundManager& AddSoundManager();

/// Plays a named effect, as in `PlaySound(&SoundManager::storageSound)`. Silent when there is no player.
void PlaySound(AudioClipRef SoundManager::*effect);

}  // namespace brevanta
