#pragma once

#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

namespace brevanta {

/// Plays its clip, and any number of one-shot clips over it, while it is live.
class AudioSource : public Component {
public:
    AudioSource() = default;
    /// A copy has the settings and plays nothing yet.
    AudioSource(const AudioSource& original);

    /// Starts `clip` from its beginning, in place of what the last `Play` started.
    void Play();
    /// Does nothing for a null clip.
    void PlayOneShot(const AudioClipRef& shot);
    /// Also ends the one-shot clips.
    void Stop();
    /// Whether what `Play` started still runs, muted or not. This goes by the clock, not by the device.
    [[nodiscard]] bool IsPlaying() const;

    [[nodiscard]] float Volume() const { return volume_; }
    /// From 0 to 1.
    void SetVolume(float volume);
    [[nodiscard]] bool IsMuted() const { return isMuted_; }
    /// A muted source plays on unheard.
    void SetMuted(bool muted);

    /// These two are read by `Play`.
    AudioClipRef clip;
    bool loop = false;
    bool playOnEnable = false;

private:
    struct Playing {
        AudioOutput::Voice voice;
        /// In real time.
        double end;
        bool isOneShot;

        [[nodiscard]] bool HasEnded() const;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Start(const AudioClipRef& sound, bool isOneShot);
    void ApplyVolume();
    [[nodiscard]] float HeardVolume() const { return isMuted_ ? 0 : volume_; }

    float volume_ = 1;
    bool isMuted_ = false;
    std::vector<Playing> playing_;
};

}  // namespace brevanta
