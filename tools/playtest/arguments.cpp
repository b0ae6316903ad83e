/*
 * Takes a command line apart from the left. The constructor drops the comment and outer blanks,
 * and each call then cuts its argument off rest_, which stays trimmed, so that an empty rest_
 * means nothing is left. The numeric and target readers are built on Word. rest_ is only a view,
 * so the text given to the constructor must outlive the object.
 */
#include "playtest/arguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include <fmt/core.h>

#include "playtest/play_error.h"

namespace brevanta::playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
    // For blank text the search gives npos, which min turns into the full length; below, npos + 1
    // wraps to 0 and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string_view WithoutComment(std::string_view line) {
    bool isQuoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') isQuoted = !isQuoted;
        // A '#' inside a word, as in "a#b", is kept.
        const bool startsWord = i == 0 || kBlanks.find(line[i - 1]) != kBlanks.npos;
        if (line[i] == '#' && startsWord && !isQuoted) return line.substr(0, i);
    }
    return line;
}

std::string Unquoted(std::string_view text) {
    // The quotes go only if the second one ends the text, so Rest leaves "a" "b" as it stands. A
    // lone quote is also kept.
    const bool isQuoted = text.starts_with('"') && text.find('"', 1) == text.size() - 1;
    return std::string(isQuoted ? text.substr(1, text.size() - 2) : text);
}

std::optional<double> ParseNumber(std::string_view text) {
    constexpr double kLargest = 1e12;
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Written as a negated comparison so that NaN is refused along with numbers beyond the limit.
    if (error != std::errc() || end != text.data() + text.size() || !(std::abs(number) <= kLargest))
        return std::nullopt;
    return number;
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest_(Trimmed(WithoutComment(line))) {}

std::string Arguments::Word(std::string_view what) {
    if (IsEmpty()) throw PlayError(fmt::format("{} is missing", what));
    // The search for the blank that ends the word starts at the closing quote, so blanks between
    // quotes do not split it. Without a closing quote the word takes all that is left.
    const std::size_t afterQuotes = rest_.starts_with('"') ? rest_.find('"', 1) : 0;
    const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks, afterQuotes));
    rest_ = Trimmed(rest_.substr(word.size()));
    return Unquoted(word);
}

std::string Arguments::Rest(std::string_view what) {
    if (IsEmpty()) throw PlayError(fmt::format("{} is missing", what));
    // Emptying rest_ lets a following End() pass.
    return Unquoted(std::exchange(rest_, {}));
}

double Arguments::Seconds() {
    const double seconds = SignedSeconds();
    if (seconds < 0) throw PlayError("SECONDS must not be negative");
    return seconds;
}

double Arguments::SignedSeconds() {
    const std::string word = Word("SECONDS");
    const std::optional<double> seconds = ParseNumber(word);
    if (!seconds) throw PlayError(fmt::format("'{}' is not a number of seconds", word));
    return *seconds;
}

Target Arguments::NextTarget() {
    const std::string word = Word("TARGET");
    const std::size_t comma = word.find(',');
    if (comma == word.npos) return word;
    const std::optional<double> x = ParseNumber(word.substr(0, comma));
    const std::optional<double> y = ParseNumber(word.substr(comma + 1));
    // "3,5" becomes a point, while a word such as "a,b" is still a target by its text.
    if (!x || !y) return word;
    return Vec2(*x, *y);
}

void Arguments::End() const {
    if (!IsEmpty()) throw PlayError(fmt::format("'{}' is more than the command takes", rest_));
}

}  // namespace brevanta::playtest
