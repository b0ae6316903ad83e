/*
 * Turns a line of a sound file into words, and words into checked numbers and pitches. SplitWords
 * cuts the line up, ReadSettings matches name=number words to the caller's settings, and both it
 * and ReadPitch rely on ReadNumber for syntax and range. Whatever cannot be read throws
 * SoundMistake with the offending text.
 */
#include "baker/sound/words.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include <fmt/format.h>

namespace brevanta::baker {

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    // Extraction comes first in the condition, so front() never sees an empty word.
    for (std::string word; stream >> word && word.front() != '#';) words.push_back(word);
    return words;
}

double ReadNumber(std::string_view text, std::string_view what, double min, double max) {
    double value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The range test is negated as a whole so that NaN, which from_chars accepts, fails too.
    // Trailing characters as in "3x" leave stop short of end.
    if (error != std::errc{} || stop != end || !(value >= min && value <= max)) {
        throw SoundMistake(fmt::format("{} must be a number from {} to {}, not '{}'", what, min, max, text));
    }
    return value;
}

void ReadSettings(Words words, std::initializer_list<Setting> settings) {
    for (const std::string_view word : words) {
        const auto equals = word.find('=');
        if (equals == word.npos) throw SoundMistake(fmt::format("expected name=number, not '{}'", word));
        const auto name = word.substr(0, equals);
        const auto setting = std::ranges::find(settings, name, &Setting::name);
        if (setting == settings.end()) throw SoundMistake(fmt::format("unknown setting '{}'", name));
        // The write goes through the reference into the caller's variable. A repeated name
        // overwrites the earlier value, and settings read before a mistake keep their new values.
        setting->value = ReadNumber(word.substr(equals + 1), name, setting->min, setting->max);
    }
}

double ReadPitch(std::string_view text) {
    if (text.ends_with("Hz")) return ReadNumber(text.substr(0, text.size() - 2), "a pitch", 20, 16000);

    // A letter's place in this string is its distance from C in semitones.
    constexpr std::string_view kLetters = "C D EF G A B";
    // A4 counted from C0: 4 octaves of 12, plus 9 for the letter A.
    constexpr int kSemitonesToA4 = 57;
    const bool sharp = text.size() == 3 && text[1] == '#';
    const bool flat = text.size() == 3 && text[1] == 'b';
    if (!(text.size() == 2 || sharp || flat) || kLetters.find(text[0]) == kLetters.npos ||
        text.back() < '0' || text.back() > '8') {
        throw SoundMistake(fmt::format("'{}' is not a note", text));
    }
    // Bb5 gives 12 * 5 + 11 - 1 = 70, which is 13 semitones above A4 and so about 932 Hz.
    const int semitones = 12 * (text.back() - '0') + static_cast<int>(kLetters.find(text[0])) + sharp - flat;
    return 440 * std::exp2((semitones - kSemitonesToA4) / 12.0);
}

}  // namespace brevanta::baker
