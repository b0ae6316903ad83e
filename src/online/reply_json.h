#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// Reading JSON that came from a server. What is not as expected throws a `std::exception`.
namespace brevanta::reply_json {

using Json = nlohmann::json;

/// The text must be an object, and not absurdly nested.
[[nodiscard]] Json ParseObject(std::string_view text);

/// The value itself, when it is of that kind.
const Json& AsObject(const Json& value);
const Json& AsArray(const Json& value);

/// A string as it is; anything else as JSON.
[[nodiscard]] std::string TextOf(const Json& value);
// A number, or a string that holds one.
[[nodiscard]] int IntOf(const Json& value);
[[nodiscard]] double DoubleOf(const Json& value);

}  // namespace brevanta::reply_json
