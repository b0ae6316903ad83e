#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the social network's JSON says. A reply of another shape says nothing.
namespace brevanta::social_reply {

using Ids = std::vector<std::string>;

[[nodiscard]] std::optional<std::string> Name(std::string_view reply);
[[nodiscard]] std::optional<Ids> Friends(std::string_view reply);
/// Those to whom an invitation went.
[[nodiscard]] Ids Recipients(std::string_view reply);
/// From the image host.
[[nodiscard]] std::optional<std::string> UploadedLink(std::string_view reply);

}  // namespace brevanta::social_reply
