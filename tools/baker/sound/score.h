#pragma once

#include <compare>
#include <vector>

namespace brevanta::baker {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// One oscillator with its envelope. Times are in seconds; docs/sound.md explains every field.
struct Layer {
    Wave wave = Wave::Sine;
    double ratio = 1;
    double gain = 0;
    double attack = 0.004;
    double decay = 0;
    double release = 0;
    double harmonics = 12;
    double damp = 0;
    double bend = 0;
    double bendTime = 0.03;
    double vibrato = 0;
    double vibratoRate = 5;
    double q = 1;
};

/// An instrument: layers that sound together.
using Voice = std::vector<Layer>;

/// What a voice is asked to play: a pitch in hertz, sliding to `endPitch` while it is held.
struct Tone {
    double pitch = 0;
    double endPitch = 0;
    double seconds = 0;

    auto operator<=>(const Tone&) const = default;
};

/// A tone at its time in seconds, with its gain in decibels.
struct Note {
    Tone tone;
    double start = 0;
    double gain = 0;
};

/// The notes of one voice and their place in the mix.
struct Track {
    Voice voice;
    double gain = 0;
    double pan = 0;
    double reverb = 0;
    std::vector<Note> notes;
};

/// A whole effect or tune, as read from its file.
struct Score {
    int channels = 1;
    double peak = -12;
    double roomSeconds = 0.4;
    /// Zero for a sound that plays once.
    double loopSeconds = 0;
    std::vector<Track> tracks;
};

}  // namespace brevanta::baker
