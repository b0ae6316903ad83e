/*
 * Turns a server's text into checked JSON values, where each mismatch becomes an exception.
 * ParseObject checks the nesting before it parses, and the readers below it then take single
 * values apart.
 */
#include "online/reply_json.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "online/plain_text.h"

namespace brevanta::reply_json {
namespace {

/// Copying and printing a value recurse, so a deeper one could overflow the stack.
constexpr int kDeepest = 64;

// Counts open brackets outside strings and stops as soon as the limit is passed: 64 open at once
// are accepted, the 65th is not.
bool IsTooDeep(std::string_view text) {
    int depth = 0;
    bool isInString = false;
    for (std::size_t at = 0; at < text.size() && depth <= kDeepest; ++at) {
        const char c = text[at];
        if (c == '"') isInString = !isInString;
        // Skips the escaped character, so that \" does not end the string and brackets after it
        // are not counted.
        if (isInString && c == '\\') ++at;
        if (!isInString) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > kDeepest;
}

void Expect(bool holds, const std::string& what) {
    if (!holds) throw std::runtime_error("expected " + what);
}

}  // namespace

Json ParseObject(std::string_view text) {
    Expect(!IsTooDeep(text), "less nesting");
    Json parsed = Json::parse(text);
    // Called only for its exception: a bare array or number is valid JSON but is refused here.
    AsObject(parsed);
    return parsed;
}

const Json& AsObject(const Json& value) {
    Expect(value.is_object(), "an object");
    return value;
}

const Json& AsArray(const Json& value) {
    Expect(value.is_array(), "an array");
    return value;
}

std::string TextOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

int IntOf(const Json& value) {
    // Going through TextOf lets 12 and "12" take the same path, as both become the text 12.
    const std::optional<int> number = ParseInteger(TextOf(value));
    Expect(number.has_value(), "an integer");
    return *number;
}

double DoubleOf(const Json& value) {
    const std::optional<double> number = ParseDecimal(TextOf(value));
    Expect(number.has_value(), "a number");
    return *number;
}

}  // namespace brevanta::reply_json
