#include "platform/web_address.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

namespace brevanta {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

bool IsBlankOrControl(unsigned char c) {
    return c <= ' ' || c == '\x7f';
}

}  // namespace

bool IsWebAddress(std::string_view address) {
    if (!address.starts_with("http://") && !address.starts_with("https://")) return false;
    const std::string_view rest = address.substr(address.find("//") + 2);
    return !rest.empty() && rest.find_first_of("/?#") != 0 && std::ranges::none_of(rest, IsBlankOrControl);
}

std::string PercentEncoded(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        encoded +=
            IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string PercentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::string_view digits = text.substr(at + 1, 2);
        unsigned char byte = 0;
        const bool isEscape = text[at] == '%' && digits.size() == 2 &&
                              std::from_chars(digits.begin(), digits.end(), byte, 16).ptr == digits.end();
        decoded += isEscape ? static_cast<char>(byte) : text[at];
        if (isEscape) at += digits.size();
    }
    return decoded;
}

}  // namespace brevanta
