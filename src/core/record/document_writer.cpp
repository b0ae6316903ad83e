/*
 * Builds JSON by appending to one string, so values, keys and brackets must be written in document
 * order. The text itself is the only state: `Separate` looks at its last character to decide on a
 * comma.
 */
#include "core/record/document_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/clock.h"
#include "engine/base/run.h"

namespace brevanta {

void DocumentWriter::Write(bool value) {
    text_ += value ? "true" : "false";
}

void DocumentWriter::Write(int value) {
    text_ += std::to_string(value);
}

void DocumentWriter::Write(float value) {
    WriteDecimal(fmt::format("{}", SaturateToFloat(value)));
}

void DocumentWriter::Write(double value) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    // Not-a-number is tested first because a clamp would let it through.
    WriteDecimal(fmt::format("{}", std::isnan(value) ? 0 : std::clamp(value, -kLargest, kLargest)));
}

void DocumentWriter::Write(const std::string& value) {
    // The default error handler would throw on bytes that are not UTF-8.
    text_ += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void DocumentWriter::Write(DateTime value) {
    const Clock* clock = Run::Find<Clock>();
    const int offset = clock ? clock->UtcOffsetMinutes() : 0;
    // The sign is written apart from the hours, since -30 / 60 is 0 and would lose it: -30 gives
    // "-00:30".
    text_ += fmt::format("\"{}{}{:02}:{:02}\"", value.ToString(), offset < 0 ? '-' : '+',
                         std::abs(offset) / 60, std::abs(offset) % 60);
}

void DocumentWriter::Write(const Vec3& value) {
    text_ += '{';
    WriteField("x", value.x);
    WriteField("y", value.y);
    WriteField("z", value.z);
    text_ += '}';
}

void DocumentWriter::WriteKey(std::string_view name) {
    Separate();
    text_.append("\"").append(name).append("\":");
}

void DocumentWriter::WriteDecimal(std::string digits) {
    // Keeps decimals recognisable: "5" becomes "5.0" and "1e+20" becomes "1.0e+20". Without an
    // exponent, `find` gives `npos` and the minimum picks the end.
    if (digits.find('.') == digits.npos) digits.insert(std::min(digits.find('e'), digits.size()), ".0");
    text_ += digits;
}

void DocumentWriter::Separate() {
    // A string value ends in its quote, so a '[' inside it is never taken for an open list.
    if (text_.back() != '[' && text_.back() != '{') text_ += ',';
}

}  // namespace brevanta
