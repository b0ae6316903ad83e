#pragma once

#include <string>
#include <string_view>

namespace brevanta {

/// Whether it is http or https, names a host, and holds no blank or control character.
bool IsWebAddress(std::string_view address);

/// Makes any text safe as a part of a path, a query or a form.
std::string PercentEncoded(std::string_view text);
/// A "%" that two hexadecimal digits do not follow stays as it is.
std::string PercentDecoded(std::string_view text);

}  // namespace brevanta
