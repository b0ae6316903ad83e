/*
 * Renders one tone of an instrument by adding up its layers. For every sample AddLayer works out
 * the pitch and the envelope, and asks an oscillator or a noise source for the next value. The
 * sources keep state between samples, so they must be called once per sample and in order.
 */
#include "baker/sound/voice.h"

#include <algorithm>
#include <random>

namespace brevanta::baker {
namespace {

/// Harmonics fade out over the band below this pitch, so that nothing folds back and a slide does not click.
constexpr double kHighestPitch = 16000;
constexpr double kFadeBand = 4000;

// A triangle gets 1, 0, -1/9, 0, 1/25 and a square 1, 0, 1/3. A sine falls to the default with its
// single harmonic.
double HarmonicWeight(Wave wave, int number) {
    const bool odd = number % 2 == 1;
    switch (wave) {
        case Wave::Triangle: return odd ? (number % 4 == 1 ? 1.0 : -1.0) / (number * number) : 0;
        case Wave::Square: return odd ? 1.0 / number : 0;
        case Wave::Saw: return 1.0 / number;
        default: return 1;
    }
}

/// A pitched wave built as a sum of harmonics. Damping takes the high ones away first, as on a plucked
/// string.
class Oscillator {
public:
    // Brightness shrinks by this factor on each sample, and harmonic n is scaled by its power n -
    // 1. With a damp of 10, after 0.1 seconds the second harmonic is at 0.37, the third at 0.14
    // and the first still at 1.
    explicit Oscillator(const Layer& layer) : damping_(std::exp(-layer.damp / kSampleRate)) {
        const double count = layer.wave == Wave::Sine ? 1 : layer.harmonics;
        for (int number = 1; number <= count; ++number)
            weights_.push_back(HarmonicWeight(layer.wave, number));
    }

    double Next(double pitch) {
        // sin((n + 1)x) = 2 cos(x) sin(nx) - sin((n - 1)x) saves a sine for each harmonic.
        const double twiceCosine = 2 * std::cos(phase_);
        double sine = std::sin(phase_);
        double lowerSine = 0;
        double level = 1;
        double headroom = kHighestPitch;
        double sum = 0;
        for (const double weight : weights_) {
            // At a pitch of 5000 the headroom is 11000, 6000, then 1000, so the third harmonic
            // sounds at a quarter and the fourth ends the loop.
            headroom -= pitch;
            if (headroom <= 0 || level < kFaintest) break;
            sum += weight * level * sine * std::min(1.0, headroom / kFadeBand);
            lowerSine = twiceCosine * sine - lowerSine;
            std::swap(sine, lowerSine);
            level *= brightness_;
        }
        // Adding up steps, rather than multiplying pitch by time, keeps the wave unbroken while
        // the pitch moves.
        phase_ += 2 * kPi * pitch / kSampleRate;
        if (phase_ > kPi) phase_ -= 2 * kPi;
        // Stops shrinking once only the first harmonic is left, well before the value becomes
        // denormal.
        if (brightness_ >= kFaintest) brightness_ *= damping_;
        return sum;
    }

private:
    static constexpr double kFaintest = 1e-5;

    std::vector<double> weights_;
    double damping_;
    double brightness_ = 1;
    double phase_ = 0;
};

/// White noise through two band-pass filters that follow the pitch, about as loud at any pitch and width.
class BandNoise {
public:
    BandNoise(double q, unsigned seed) : q_(q), random_(seed) {}

    double Next(double pitch) {
        // The tangent below shoots up near half the sample rate.
        pitch = std::min(pitch, kHighestPitch);
        const double slope = std::tan(kPi * pitch / kSampleRate);
        // Scaled by hand because the generator's numbers are fixed by the standard, while those of
        // the library's distributions are not.
        double value = 2.0 * static_cast<double>(random_()) / std::mt19937::max() - 1;
        for (Stage& stage : stages_) {
            const double band = (stage.band + slope * (value - stage.low)) / (1 + slope * (slope + 1 / q_));
            stage.low += 2 * slope * band;
            stage.band = 2 * band - stage.band;
            // Brings the gain at the centre pitch back to 1.
            value = band / q_;
        }
        // The band is about pitch / q wide and the power follows the width, hence the root.
        return value * std::sqrt(0.25 * q_ * kSampleRate / pitch);
    }

private:
    struct Stage {
        double band = 0;
        double low = 0;
    };

    double q_;
    std::mt19937 random_;
    Stage stages_[2];
};

// Without a release the layer rings out however long the note is held. With both, the earlier end
// wins: attack 0.01, decay 0.5 and release 0.1 on a 0.2 second tone give 0.3.
double Duration(const Layer& layer, const Tone& tone) {
    const double decayed = layer.attack + layer.decay;
    const double released = tone.seconds + layer.release;
    if (layer.release == 0) return decayed;
    return layer.decay == 0 ? released : std::min(decayed, released);
}

double PitchAt(const Layer& layer, const Tone& tone, double time) {
    double semitones = 0;
    if (tone.endPitch != tone.pitch) {
        // Slides evenly in semitones: halfway from 220 to 440 is 311 hertz. After the tone's
        // length the end pitch holds through the release.
        semitones += 12 * std::log2(tone.endPitch / tone.pitch) * std::min(1.0, time / tone.seconds);
    }
    // Starts `bend` semitones away and settles on the pitch; after `bendTime` 37% of it is left.
    if (layer.bend != 0) semitones += layer.bend * std::exp(-time / layer.bendTime);
    if (layer.vibrato != 0) semitones += layer.vibrato * std::sin(2 * kPi * layer.vibratoRate * time);
    return tone.pitch * layer.ratio * (semitones == 0 ? 1 : std::exp2(semitones / 12));
}

void AddLayer(auto source, const Layer& layer, const Tone& tone, Samples& samples) {
    const double duration = Duration(layer, tone);
    // Even a layer that has decayed is eased out, so that it ends on zero.
    const double fade = layer.release > 0 ? layer.release : layer.decay / 10;
    // The factor for one sample, which adds up to -60 dB over the decay. Without a decay the level
    // holds.
    const double fall = layer.decay > 0 ? Amplitude(kSilenceDecibels / (layer.decay * kSampleRate)) : 1;
    const std::size_t count = SampleCount(duration);
    samples.resize(std::max(samples.size(), count));

    double level = Amplitude(layer.gain);
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        if (time > layer.attack) level *= fall;
        const double envelope = level * Ease(time / layer.attack) * Ease((duration - time) / fade);
        samples[i] += static_cast<float>(envelope * source.Next(PitchAt(layer, tone, time)));
    }
}

}  // namespace

Samples RenderTone(const Voice& voice, const Tone& tone) {
    Samples samples;
    // The seed comes from the pitch, so a tone renders the same each time. It moves on for each
    // noise layer, so that two in one voice do not copy each other.
    auto seed = static_cast<unsigned>(tone.pitch);
    for (const Layer& layer : voice) {
        if (layer.wave == Wave::Noise) {
            AddLayer(BandNoise(layer.q, ++seed), layer, tone, samples);
        } else {
            AddLayer(Oscillator(layer), layer, tone, samples);
        }
    }
    return samples;
}

}  // namespace brevanta::baker
