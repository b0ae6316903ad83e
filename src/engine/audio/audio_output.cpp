/*
 * Numbers each playing, remembers a bounded list of the clips started aloud, and leaves the
 * sounding to the virtual `Start`.
 */
#include "engine/audio/audio_output.h"

#include <utility>

namespace brevanta {

AudioOutput::Voice AudioOutput::Play(const AudioClipRef& clip, bool loop, float volume) {
    constexpr std::size_t kMostRemembered = 64;
    if (volume > 0) played_.push_back(clip->name);
    if (played_.size() > kMostRemembered) played_.erase(played_.begin());
    // The first voice is 1; 0 is never given.
    Start(++lastVoice_, clip, loop, volume);
    return lastVoice_;
}

std::vector<std::string> AudioOutput::TakePlayed() {
    return std::exchange(played_, {});
}

}  // namespace brevanta
