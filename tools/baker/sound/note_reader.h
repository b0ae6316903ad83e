#pragma once

#include <string_view>
#include <vector>

#include "baker/sound/score.h"

namespace brevanta::baker {

/// How the beats of a score become seconds.
struct Metre {
    double tempo = 60;
    double beatsInBar = 4;
    /// The part of a beat that its first half takes.
    double swing = 0.5;

    [[nodiscard]] double Seconds(double beats) const;
};

/// Follows one track through time, turning its notes, chords, rests and bar lines into timed notes.
struct NoteReader {
    Metre metre;
    /// The present position, in beats.
    double at = 0;
    /// The beats that a note without a length takes.
    double step = 1;
    /// The seconds between the notes of a chord.
    double strum = 0;

    void Read(std::string_view word, std::vector<Note>& notes);
};

}  // namespace brevanta::baker
