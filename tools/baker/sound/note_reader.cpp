/*
 * Turns the words of a track into timed notes while a position in beats moves on from call to
 * call. Swing and tempo enter only where Metre converts that position into seconds.
 */
#include "baker/sound/note_reader.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "baker/sound/words.h"

namespace brevanta::baker {
namespace {

constexpr double kAccentDecibels = 3;
constexpr double kSoftDecibels = -5;
constexpr double kBarTolerance = 0.01;

/// What stands before and after the first `mark`; the second is `otherwise` when there is none.
std::pair<std::string_view, std::string_view> Split(std::string_view text, char mark,
                                                    std::string_view otherwise) {
    const auto place = text.find(mark);
    if (place == text.npos) return {text, otherwise};
    return {text.substr(0, place), text.substr(place + 1)};
}

void CheckBarLine(double beats, double beatsInBar) {
    // The remainder is the signed distance to the nearest bar line. With 4 beats in a bar, 8.5
    // gives 0.5, so bar 2 is too long; 7.5 gives -0.5, too short.
    const double error = std::remainder(beats, beatsInBar);
    if (std::abs(error) < kBarTolerance) return;
    throw SoundMistake(fmt::format("bar {} is {:g} beats too {}", std::lround(beats / beatsInBar),
                                   std::abs(error), error > 0 ? "long" : "short"));
}

}  // namespace

double Metre::Seconds(double beats) const {
    const double whole = std::floor(beats);
    const double part = beats - whole;
    // With a swing of 0.6, beat 2.25 moves to 2.3 and beat 2.5 to 2.6.
    const double swung = part < 0.5 ? 2 * part * swing : 1 - 2 * (1 - part) * (1 - swing);
    return (whole + swung) * 60 / tempo;
}

void NoteReader::Read(std::string_view word, std::vector<Note>& notes) {
    if (word == "|") return CheckBarLine(at, metre.beatsInBar);

    double gain = 0;
    // Marks add up, so "!?" makes -2 dB. They must go before the length is read, as they stand
    // after it.
    for (; word.ends_with('!') || word.ends_with('?'); word.remove_suffix(1)) {
        gain += word.ends_with('!') ? kAccentDecibels : kSoftDecibels;
    }
    auto [chord, steps] = Split(word, ':', "1");
    double start = metre.Seconds(at);
    at += step * ReadNumber(steps, "a length", 0.01, 1000);
    // Measured between two positions, because swing makes the same length last longer or shorter
    // depending on where it falls.
    const double seconds = metre.Seconds(at) - start;
    if (chord == "-") return;

    do {
        const auto [note, others] = Split(chord, '+', "");
        // Without a '>' both ends are the same pitch, so nothing slides.
        const auto [from, to] = Split(note, '>', note);
        notes.push_back({{ReadPitch(from), ReadPitch(to), seconds}, start, gain});
        start += strum;
        chord = others;
    } while (!chord.empty());
}

}  // namespace brevanta::baker
