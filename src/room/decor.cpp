#include "room/decor.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/record/decor_id.h"
#include "engine/base/run.h"
#include "engine/gfx/atlas.h"

namespace brevanta {
namespace {

bool IsTheme(int theme) {
    return theme >= 0 && theme < kThemeCount;
}

/// A second "_" begins a remark that is no part of the piece's name.
DecorId ParseWithoutRemark(std::string_view decor) {
    DecorId id = DecorId::Parse(decor);
    if (std::ranges::count(id.realId, '_') >= 2) id.realId.erase(id.realId.rfind('_'));
    return id;
}

}  // namespace

DecorMaterialScriptable::DecorMaterialScriptable() {
    for (const RoomLayout& room : Current<RoomTable>().rooms) {
        DecorPostFix& entry = decorPostFixs.emplace_back();
        entry.room = room.number;
        for (int theme = 0; theme < kThemeCount; ++theme) entry.themePostFixs[theme] = ThemePostfix(theme);
    }
}

std::string DecorMaterialScriptable::PostFix(int room, int theme) const {
    const auto entry = std::ranges::find(decorPostFixs, room, &DecorPostFix::room);
    return entry != decorPostFixs.end() && IsTheme(theme) ? entry->themePostFixs[theme] : "";
}

SpriteRef GetDecorSprite(std::string_view decor) {
    const DecorId id = ParseWithoutRemark(decor);
    const std::size_t stop = id.realId.find('.');
    if (stop == std::string::npos) return nullptr;
    const int room = id.RoomNumber();
    const Atlas* atlas = Current<Atlases>().FindResource(fmt::format("SpriteAtlas/Room{}", room));
    if (!atlas) return nullptr;

    std::string name = id.realId.substr(0, id.realId.find('.', stop + 1));
    name[stop] = '_';
    return atlas->Find(name + Current<DecorMaterialScriptable>().PostFix(room, id.theme));
}

std::string DecorName(std::string_view decor) {
    const DecorId id = ParseWithoutRemark(decor);
    const RoomLayout* room = Current<RoomTable>().Find(id.RoomNumber());
    if (room && IsTheme(id.theme)) {
        for (const RoomLayout::Piece& piece : room->pieces) {
            if (room->RealId(piece.number) == id.realId) return room->themes[id.theme] + " " + piece.name;
        }
    }
    return "Furniture";
}

}  // namespace brevanta
