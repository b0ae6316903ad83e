/*
 * Loads what the shop's packs give from data/shop.json when a PackTable is built, and pays a pack
 * out into the player's gems and boosters. ReadPack checks each entry while loading, so GrantPack
 * can add what it is handed without further checks.
 */
#include "shop/packs.h"

#include <algorithm>

#include "core/purse.h"
#include "engine/base/run.h"
#include "engine/base/table.h"
#include "shop/boosters.h"

namespace brevanta {
namespace {

constexpr int kMostGems = 1'000'000;
constexpr int kMostCopies = 99;

Pack ReadPack(const Table& entry) {
    Pack pack{entry["gems"].IntBetween(0, kMostGems)};
    if (const auto price = entry.Find("fallbackPrice")) pack.fallbackPrice = price->String();
    if (const auto boosters = entry.Find("boosters")) {
        for (const std::string& id : boosters->Keys()) {
            if (!Current<BoosterScriptable>().Find(id)) (*boosters)[id].Fail("no such booster");
            // The next start takes every craft boost away again, and this one would have been paid for.
            if (KindOfBooster(id) == BoosterKind::Craft)
                (*boosters)[id].Fail("a pack cannot give a craft boost");
            pack.boosters.push_back({id, (*boosters)[id].IntBetween(1, kMostCopies)});
        }
    }
    return pack;
}

}  // namespace

PackTable::PackTable() {
    const Table table = Table::Load("data/shop.json");
    freeValue = table["freeValue"].IntBetween(0, kMostGems);
    // The list has to hold exactly kGemPackCount entries: transform checks no bound of its own,
    // and a sixth would be written past the array.
    std::ranges::transform(table["gemPacks"].List(kGemPackCount), gemPacks.begin(), ReadPack);
    starterCard = ReadPack(table["starterCard"]);
    specialCard = ReadPack(table["specialCard"]);
    starterOffer = ReadPack(table["starterOffer"]);
    specialOffer = ReadPack(table["specialOffer"]);
}

// Keeps no record of payment, so a second call gives the pack a second time.
void GrantPack(const Pack& pack) {
    AddGems(pack.gems);
    for (const auto& [id, copies] : pack.boosters) AddBoosterHave(id, copies);
}

}  // namespace brevanta
