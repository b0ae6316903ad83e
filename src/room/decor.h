#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/sprite.h"
#include "room/room_table.h"

// From a decor identifier, "Decor_3.16(3)", to what the player sees of it.

namespace brevanta {

/// What each theme of a room adds to the name of a sprite.
struct DecorPostFix {
    int room = 1;
    std::array<std::string, kThemeCount> themePostFixs;
};

/// The postfixes of all rooms, as `Current<DecorMaterialScriptable>()`.
struct DecorMaterialScriptable {
    DecorMaterialScriptable();

    /// From the room's first entry; empty for an unknown room or theme.
    [[nodiscard]] std::string PostFix(int room, int theme) const;

    std::vector<DecorPostFix> decorPostFixs;
};

/// Null for an identifier that names no piece.
SpriteRef GetDecorSprite(std::string_view decor);

/// "Oak bookcase"; "Furniture" for an identifier that names no piece.
std::string DecorName(std::string_view decor);

}  // namespace brevanta
