/*
 * Renders each track's notes through its voice and sums them into one run of samples per
 * loudspeaker, plus a shared input for the reverb. Mix then finishes the sum in an order that
 * matters. Echoes go in before the end is wrapped or cut, so that they are part of the tail, and
 * the level is set last because the earlier steps move the peak.
 */
#include "baker/sound/mixer.h"

#include <algorithm>
#include <map>

#include "baker/sound/reverb.h"
#include "baker/sound/voice.h"

namespace brevanta::baker {
namespace {

constexpr double kRumbleCutOff = 25;
constexpr double kEndDecibels = -50;
constexpr double kEndFadeSeconds = 0.02;

// Grows `target` where needed and never shortens it. A gain of zero returns first, so a dry track
// leaves the reverb input untouched.
void Add(const Samples& source, double gain, std::size_t start, Samples& target) {
    if (gain == 0) return;
    target.resize(std::max(target.size(), start + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i) target[start + i] += static_cast<float>(gain * source[i]);
}

void AddTrack(const Track& track, Channels& channels, Samples& reverbInput) {
    // Pan -1 to 1 becomes an angle from 0 to a quarter turn, so the squares of both shares add up
    // to 1: pan 0 gives each side 0.71.
    const double angle = (track.pan + 1) * kPi / 4;
    const double shares[] = {channels.size() == 1 ? 1 : std::cos(angle), std::sin(angle)};
    // Kept per track, because the key holds the tone but not the voice.
    std::map<Tone, Samples> rendered;
    for (const Note& note : track.notes) {
        // Lengths that differ only by rounding are the same tone.
        Tone tone = note.tone;
        // At least one sample, since a sliding pitch is divided by this length.
        tone.seconds = static_cast<double>(std::max<std::size_t>(1, SampleCount(tone.seconds))) / kSampleRate;
        const auto [entry, isNew] = rendered.try_emplace(tone);
        if (isNew) entry->second = RenderTone(track.voice, tone);

        const double gain = Amplitude(track.gain + note.gain);
        const std::size_t start = SampleCount(note.start);
        for (std::size_t c = 0; c < channels.size(); ++c)
            Add(entry->second, gain * shares[c], start, channels[c]);
        Add(entry->second, gain * track.reverb, start, reverbInput);
    }
}

/// Takes out the offset that short, low thumps leave behind.
void RemoveRumble(Samples& samples) {
    const double smoothing = Smoothing(kRumbleCutOff);
    double low = 0;
    for (float& sample : samples) {
        low += smoothing * (sample - low);
        sample -= static_cast<float>(low);
    }
}

/// What rings past the end is heard over the beginning, just as if the sound had been playing for ever.
void WrapRound(Samples& samples, std::size_t length) {
    // With a length of 100, sample 250 lands on 50. Reads start at `length` and writes stay below
    // it, so nothing is added twice. `length` must not be zero.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

float Peak(const Channels& channels) {
    float peak = 0;
    for (const Samples& samples : channels) {
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

void CutTail(Channels& channels) {
    const double quiet = Peak(channels) * Amplitude(kEndDecibels);
    std::size_t length = 0;
    for (const Samples& samples : channels) {
        // Starts at the last loud place found so far, as only a later one can move the end.
        for (std::size_t i = length; i < samples.size(); ++i) {
            if (std::abs(samples[i]) > quiet) length = i;
        }
    }
    const std::size_t fade = SampleCount(kEndFadeSeconds);
    for (Samples& samples : channels) {
        // The fade covers the 882 samples from the last loud one onwards, and the very last is
        // multiplied by zero.
        samples.resize(length + fade);
        for (std::size_t i = 0; i < fade; ++i) {
            samples[samples.size() - 1 - i] *=
                static_cast<float>(Ease(static_cast<double>(i) / static_cast<double>(fade)));
        }
    }
}

}  // namespace

Channels Mix(const Score& score) {
    Channels channels(static_cast<std::size_t>(score.channels));
    Samples reverbInput;
    for (const Track& track : score.tracks) AddTrack(track, channels, reverbInput);
    // Leaves before the division by the peak below.
    if (Peak(channels) == 0) return {};

    const std::size_t length =
        std::ranges::max(channels, {}, &Samples::size).size() + SampleCount(1.5 * score.roomSeconds);
    for (Samples& samples : channels) samples.resize(length);
    // AddReverb writes to the channels at each index of its input, so the sizes must agree. The
    // added zeros give the echoes time to ring out.
    reverbInput.resize(length);
    AddReverb(reverbInput, score.roomSeconds, channels);

    for (Samples& samples : channels) RemoveRumble(samples);
    if (score.loopSeconds > 0) {
        for (Samples& samples : channels) WrapRound(samples, SampleCount(score.loopSeconds));
    } else {
        CutTail(channels);
    }

    // One gain for all channels keeps their balance. A peak of -12 dB is 0.251, so a mix that
    // reaches 0.5 is scaled by about 0.5.
    const auto gain = static_cast<float>(Amplitude(score.peak) / Peak(channels));
    for (Samples& samples : channels) {
        for (float& sample : samples) sample *= gain;
    }
    return channels;
}

}  // namespace brevanta::baker
