/*
 * Splits a furniture name into its identifier and theme, and reads the room number out of the
 * identifier.
 */
#include "core/record/decor_id.h"

#include <charconv>

namespace brevanta {
namespace {

int IntegerOrZero(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    // The whole text must be digits: "3a", an empty text and a number too large for int all give
    // 0.
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

}  // namespace

DecorId DecorId::Parse(std::string_view text) {
    const std::size_t open = text.find('(');
    const std::size_t close = text.find(')');
    // Without a proper pair of parentheses the whole text is the identifier. A missing "(" is
    // covered too, since npos exceeds any position.
    if (close == text.npos || open > close) return {std::string(text)};
    return {std::string(text.substr(0, open)), IntegerOrZero(text.substr(open + 1, close - open - 1))};
}

int DecorId::RoomNumber() const {
    const std::string_view room = std::string_view(realId).substr(0, realId.find('.'));
    const std::size_t prefixEnd = room.find('_');
    return prefixEnd == room.npos ? 0 : IntegerOrZero(room.substr(prefixEnd + 1));
}

}  // namespace brevanta
