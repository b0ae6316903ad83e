// The fuzz target for the reader of the player record; docs/saving.md says how to run it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "core/progression.h"
#include "core/record/document.h"
#include "core/record/player_data.h"
#include "core/storage/migration.h"

namespace brevanta {
namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

std::optional<PlayerData> TryToRead(std::string_view text) {
    try {
        return FromDocument<PlayerData>(text);
    } catch (const UnreadableDocument&) {
        return std::nullopt;
    }
}

/// Does with the record what start-up and the first frames would, for the sanitizers to watch.
void Use(PlayerData& player) {
    Migrate(player);
    Require(progression::HouseLevelAt(player.houseValue.value).level >= 1);
    Require(progression::FameBeyond(player.fameCount, player.prestigeCount) <= player.fameCount);
    Require(progression::kPrestigeMachineXs.at(player.prestigeCount) > 0);
    if (player.currentInListOrder > 0) player.mapOrderData.Slot(player.currentInListOrder).cancelled = true;
    for (const FactoryOrderData& order : player.randOrderDatas) {
        Require(order.factoryOrderTaskDatas.at(0).materials.back() >= 0);
    }
}

}  // namespace
}  // namespace brevanta

/// Any text is either refused, or gives a record that is safe to use and survives being saved.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brevanta;
    if (std::optional<PlayerData> player = TryToRead({reinterpret_cast<const char*>(data), size})) {
        Require(TryToRead(ToDocument(*player)) == player);
        Use(*player);
    }
    return 0;
}
