/*
 * Turns moments into text and back, measuring against the current Clock. SecondsLeft and
 * SecondsPassed are two halves of one signed difference, so at most one of them is above 0.
 */
#include "core/record/time_text.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/run.h"

namespace brevanta {
namespace {

double SecondsAhead(std::string_view text) {
    const std::optional<DateTime> moment = DateTime::Parse(text);
    return moment ? moment->SecondsSince(Current<Clock>().Now()) : 0;
}

}  // namespace

bool IsTimeSet(std::string_view text) {
    return DateTime::Parse(text).has_value();
}

std::string TimeNow() {
    return Current<Clock>().Now().ToString();
}

std::string TimeFromNow(double seconds) {
    return Current<Clock>().Now().AddSeconds(seconds).ToString();
}

double SecondsLeft(std::string_view text) {
    return std::max(0.0, SecondsAhead(text));
}

// A moment 90 seconds ago lies -90 ahead, which gives 90 here.
double SecondsPassed(std::string_view text) {
    return std::max(0.0, -SecondsAhead(text));
}

}  // namespace brevanta
