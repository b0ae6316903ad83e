/*
 * Loads the rooms from numbered data files and answers lookups by name, number and style. The
 * table's constructor reads one file after another, and values, places and sprites are checked on
 * the way, so a mistake ends the loading with an error. Order matters within a read: the room's
 * number must be set before any sprite path is built, and the pieces must be there before the
 * orders that refer to them. The checks use the same path builders as the code that draws a room.
 */
#include "room/room_table.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/record/order_data.h"
#include "engine/base/assets.h"
#include "engine/base/run.h"
#include "engine/base/table.h"
#include "engine/gfx/atlas.h"

namespace brevanta {
namespace {

// The positions matter: ReadFactors uses a key's index here as the index of its factor, so "metal"
// fills entry 3.
constexpr PerMaterial<std::string_view> kMaterialKeys{"wood",   "paint", "fabric", "metal",
                                                      "cotton", "glass", "bamboo", "flower"};
constexpr std::size_t kMostMaterials = 3;
constexpr int kLargestFactor = 100;
constexpr int kLargestPieceNumber = 999;
constexpr std::size_t kLeastLitter = 3;

std::string FileOf(int room) {
    return fmt::format("data/rooms/{}.json", room);
}

void ExpectSprite(const Table& user, const std::string& path) {
    if (!Current<Atlases>().FindSprite(path)) user.Fail("there is no sprite " + path);
}

Vec2 ReadPlace(const Table& place) {
    // Places count from the room's centre, so x may run from -810 to 810 and y from -405 to 405.
    if (!Rect::Around({0, 0}, kRoomSize).Contains(place.Point())) place.Fail("lies outside the room");
    return place.Point();
}

PerMaterial<int> ReadFactors(const Table& table) {
    const std::vector<std::string> keys = table.Keys();
    if (keys.empty() || keys.size() > kMostMaterials) table.Fail("expected one to three materials");
    // Materials that are not named keep 0, while named ones are at least 1. Wood 5 and glass 2
    // give 5, 0, 0, 0, 0, 2, 0, 0.
    PerMaterial<int> factors{};
    for (const std::string& key : keys) {
        const auto material = std::ranges::find(kMaterialKeys, key);
        if (material == kMaterialKeys.end()) table[key].Fail("is not a material");
        factors[material - kMaterialKeys.begin()] = table[key].IntBetween(1, kLargestFactor);
    }
    return factors;
}

RoomLayout::Piece ReadPiece(const Table& entry, const RoomLayout& room) {
    const int number = entry["piece"].IntBetween(1, kLargestPieceNumber);
    // The room holds the pieces read so far, which works because the caller adds each one before
    // reading the next.
    if (room.FindPiece(number)) entry["piece"].Fail("is listed twice");
    for (int theme = 0; theme < kThemeCount; ++theme) ExpectSprite(entry, room.PieceSprite(number, theme));
    return {number, entry["name"].String(), ReadPlace(entry["at"]), ReadFactors(entry["factors"])};
}

RoomLayout::Litter ReadLitter(const Table& entry, const RoomLayout& room) {
    // The entry gives the name within the room's folder, and the full path is what is stored:
    // "can" in room 2 becomes "Room2/can".
    const std::string sprite = fmt::format("Room{}/{}", room.number, entry["sprite"].String());
    ExpectSprite(entry, sprite);
    return {sprite, ReadPlace(entry["at"])};
}

RoomLayout::Order ReadOrder(const Table& entry, const RoomLayout& room) {
    RoomLayout::Order order{entry["theme"].IntBetween(0, kThemeCount - 1), {}, entry["description"].String()};
    for (const Table& piece : entry["pieces"].List()) {
        if (!room.FindPiece(piece.Int())) piece.Fail("the room has no such piece");
        if (std::ranges::count(order.pieces, piece.Int()) > 0) piece.Fail("is listed twice");
        order.pieces.push_back(piece.Int());
    }
    // The pieces are distinct by now, so this minimum lets even an order with kMostTasks tasks be
    // filled without repeating one.
    if (std::ssize(order.pieces) < kMostTasks) entry["pieces"].Fail("too few for the largest order");
    return order;
}

}  // namespace

RoomLayout RoomLayout::Read(const Table& file, int number) {
    RoomLayout room;
    room.number = number;
    room.name = file["name"].String();
    if (!room.name.ends_with(std::to_string(number))) file["name"].Fail("must end in the room's number");
    room.title = file["title"].String();
    room.style = file["style"].IntBetween(1, kRoomStyleCount);
    // The transform does not check the bounds of the fixed array, so the length of the list
    // matters here.
    std::ranges::transform(file["themes"].List(kThemeCount), room.themes.begin(), &Table::String);
    ExpectSprite(file, room.WallsSprite());

    room.window = ReadPlace(file["window"]);
    ExpectSprite(file["window"], room.GlassSprite());
    for (int theme = 0; theme < kThemeCount; ++theme) ExpectSprite(file["window"], room.WindowSprite(theme));

    for (const Table& entry : file["items"].List()) room.pieces.push_back(ReadPiece(entry, room));
    for (const Table& entry : file["litter"].List()) room.litter.push_back(ReadLitter(entry, room));
    if (room.litter.size() < kLeastLitter) file["litter"].Fail("expected at least three");
    for (const Table& entry : file["orders"].List()) room.orders.push_back(ReadOrder(entry, room));
    if (room.orders.empty()) file["orders"].Fail("expected at least one");
    return room;
}

// The pointer leads into the vector and holds only until pieces are added or the room is moved or
// copied elsewhere and destroyed.
const RoomLayout::Piece* RoomLayout::FindPiece(int piece) const {
    const auto found = std::ranges::find(pieces, piece, &Piece::number);
    return found == pieces.end() ? nullptr : &*found;
}

std::string RoomLayout::RealId(int piece) const {
    return fmt::format("Decor_{}.{}", number, piece);
}

std::string RoomLayout::WallsSprite() const {
    return fmt::format("Walls{}/walls", number);
}

// Piece 7 of room 1 in theme 2 is "Room1/Decor_1_7_2". Unlike RealId, this puts an underscore
// between room and piece.
std::string RoomLayout::PieceSprite(int piece, int theme) const {
    return fmt::format("Room{0}/Decor_{0}_{1}{2}", number, piece, ThemePostfix(theme));
}

std::string RoomLayout::WindowSprite(int theme) const {
    return fmt::format("Room{}/window{}", number, ThemePostfix(theme));
}

std::string RoomLayout::GlassSprite() const {
    return fmt::format("Room{}/window_glass", number);
}

RoomTable::RoomTable() {
    // The number of files serves as the highest room number, so they must be numbered from 1
    // without gaps. With 1, 2 and 4 present, the loop would ask for 3.
    const int count = static_cast<int>(Current<Assets>().List("data/rooms").size());
    for (int number = 1; number <= count; ++number) {
        const Table file = Table::Load(FileOf(number));
        RoomLayout room = RoomLayout::Read(file, number);
        // Searches the rooms loaded before this one, so the later of two equal names is reported.
        if (Find(room.name)) file["name"].Fail("another room has this name");
        rooms.push_back(std::move(room));
    }
    // Guarantees that OfStyle gives at least one room for each valid style.
    for (int style = 1; style <= kRoomStyleCount; ++style) {
        if (OfStyle(style).empty()) throw AssetError(fmt::format("data/rooms: no room has style {}", style));
    }
}

// The result points into the vector of rooms, so adding or removing rooms would invalidate it.
const RoomLayout* RoomTable::Find(std::string_view name) const {
    const auto found = std::ranges::find(rooms, name, &RoomLayout::name);
    return found == rooms.end() ? nullptr : &*found;
}

const RoomLayout* RoomTable::Find(int number) const {
    // Room 1 is entry 0. Zero, negative numbers and those above the count give null.
    return number >= 1 && number <= std::ssize(rooms) ? &rooms[number - 1] : nullptr;
}

std::vector<const RoomLayout*> RoomTable::OfStyle(int style) const {
    std::vector<const RoomLayout*> found;
    for (const RoomLayout& room : rooms) {
        if (room.style == style) found.push_back(&room);
    }
    return found;
}

std::string ThemePostfix(int theme) {
    return fmt::format("_{}", theme);
}

std::string RoomTemplatePath(std::string_view roomName) {
    return fmt::format("Prefabs/Room/{}", roomName);
}

}  // namespace brevanta
