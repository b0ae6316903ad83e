#pragma once

#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brevanta::baker {

/// A mistake in a line of a sound file. The reader adds the file and the line.
struct SoundMistake : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Words = std::span<const std::string>;

/// A named number that a file may set, with the range that makes sense for it.
struct Setting {
    std::string_view name;
    double& value;
    double min;
    double max;
};

/// Splits at spaces and stops at a word that starts with '#'.
std::vector<std::string> SplitWords(const std::string& line);

double ReadNumber(std::string_view text, std::string_view what, double min, double max);

/// Reads words of the form name=number into the settings they name.
void ReadSettings(Words words, std::initializer_list<Setting> settings);

/// Hertz of a note name ("A4", "F#3", "Bb5") or of a plain frequency ("900Hz").
double ReadPitch(std::string_view text);

}  // namespace brevanta::baker
