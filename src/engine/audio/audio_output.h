#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace brevanta {

/// Where sound goes. This one, a run's default, is silent; a program with a device provides one derived from
/// it. Either remembers what was started last.
class AudioOutput {
public:
    /// One playing of a clip. Naming one that has ended does nothing.
    using Voice = std::uint64_t;

    virtual ~AudioOutput() = default;

    Voice Play(const AudioClipRef& clip, bool loop, float volume);
    virtual void SetVolume(Voice /*voice*/, float /*volume*/) {}
    virtual void Stop(Voice /*voice*/) {}
    /// Holds every voice where it is.
    virtual void SetPaused(bool /*paused*/) {}

    /// The names of the last clips that were started aloud since the previous call, oldest first.
    [[nodiscard]] std::vector<std::string> TakePlayed();

private:
    virtual void Start(Voice /*voice*/, const AudioClipRef& /*clip*/, bool /*loop*/, float /*volume*/) {}

    Voice lastVoice_ = 0;
    std::vector<std::string> played_;
};

}  // namespace brevanta
