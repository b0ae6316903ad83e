#pragma once

#include <memory>

#include "engine/audio/audio_output.h"

namespace brevanta {

/// The system's sound device. It is silent until it has been opened, and stays so when there is no device.
/// Long clips are streamed, one at a time; the others are read when they are first played.
class Speakers : public AudioOutput {
public:
    Speakers();
    ~Speakers() override;

    /// Returns at once: a sound server can take seconds to answer. The loops asked for until then start late.
    void Open();

    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;
    void SetPaused(bool paused) override;

private:
    void Start(Voice voice, const AudioClipRef& clip, bool loop, float volume) override;

    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace brevanta
