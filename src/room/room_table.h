#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/record/materials.h"
#include "engine/base/math.h"

namespace brevanta {

class Table;

inline constexpr int kThemeCount = 4;
inline constexpr int kRoomStyleCount = 4;

/// In pixels. The room fills the top left of the screen.
inline constexpr Vec2 kRoomSize{1620, 810};
/// Where the room's centre is in the world, so that its world positions are those of a camera that is centred
/// on the whole screen.
inline constexpr Vec2 kRoomCenter{(kRoomSize.x - kScreenSize.x) / 2 / kPixelsPerUnit,
                                  (kScreenSize.y - kRoomSize.y) / 2 / kPixelsPerUnit};

/// A customer's room as its file describes it (docs/assets.md). Places are pixels from the room's centre.
struct RoomLayout {
    struct Piece {
        int number = 0;
        std::string name;
        Vec2 at;
        PerMaterial<int> factors{};
    };
    struct Litter {
        std::string sprite;
        Vec2 at;
    };
    struct Order {
        int theme = 0;
        std::vector<int> pieces;
        std::string description;
    };

    /// Throws `AssetError` for a mistake in the file, and for a drawing that it needs and that is missing.
    static RoomLayout Read(const Table& file, int number);

    /// Null when the room has none of that number.
    [[nodiscard]] const Piece* FindPiece(int piece) const;
    /// "Decor_1.7".
    [[nodiscard]] std::string RealId(int piece) const;

    // The paths of its sprites.
    [[nodiscard]] std::string WallsSprite() const;
    [[nodiscard]] std::string PieceSprite(int piece, int theme) const;
    [[nodiscard]] std::string WindowSprite(int theme) const;
    [[nodiscard]] std::string GlassSprite() const;

    int number = 0;
    std::string name;
    /// As the player reads it: "Cottage living room".
    std::string title;
    /// From 1 to `kRoomStyleCount`.
    int style = 0;
    std::array<std::string, kThemeCount> themes;
    Vec2 window;
    /// From back to front.
    std::vector<Piece> pieces;
    std::vector<Litter> litter;
    std::vector<Order> orders;
};

/// Every room of the game, as `Current<RoomTable>()`.
struct RoomTable {
    RoomTable();

    // Null when there is none.
    [[nodiscard]] const RoomLayout* Find(std::string_view name) const;
    [[nodiscard]] const RoomLayout* Find(int number) const;

    [[nodiscard]] std::vector<const RoomLayout*> OfStyle(int style) const;

    /// Entry i is room i + 1.
    std::vector<RoomLayout> rooms;
};

/// What a theme adds to the name of a room's sprite.
std::string ThemePostfix(int theme);

/// The path of a room's object template.
std::string RoomTemplatePath(std::string_view roomName);

}  // namespace brevanta
