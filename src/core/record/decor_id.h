#pragma once

#include <string>
#include <string_view>

namespace brevanta {

/// The name of a piece of furniture: "Decor_" or "Piece_", the room number, a full stop and the item number,
/// with or without a theme in parentheses, as in "Decor_3.18(3)".
struct DecorId {
    static DecorId Parse(std::string_view text);

    /// 0 when the identifier names none.
    [[nodiscard]] int RoomNumber() const;

    /// Without the theme: "Decor_3.18".
    std::string realId;
    /// 0 when there is none, or it is not a whole number.
    int theme = 0;

    bool operator==(const DecorId&) const = default;
};

}  // namespace brevanta
