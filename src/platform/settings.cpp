/*
 * Reads the shipped value of each key in `kFields`, then lets a table in the data folder replace
 * the ones it names. The same map of keys to members drives both passes.
 */
#include "platform/settings.h"

#include <map>
#include <string_view>

#include "engine/base/table.h"
#include "platform/local_table.h"

namespace brevanta {
namespace {

// A member without an entry here is never filled, and its key is refused as an override. The keys
// are views, so they must point to text that lasts, as literals do.
const std::map<std::string_view, std::string Settings::*> kFields{
    {"packageId", &Settings::packageId},
    {"attributionKey", &Settings::attributionKey},
    {"adServiceKey", &Settings::adServiceKey},
    {"interstitialAdUnitId", &Settings::interstitialAdUnitId},
    {"rewardedAdUnitId", &Settings::rewardedAdUnitId},
    {"testAds", &Settings::testAds},
    {"testStore", &Settings::testStore},
    {"siteAddress", &Settings::siteAddress},
    {"roomPageAddress", &Settings::roomPageAddress},
    {"storePageAddress", &Settings::storePageAddress},
    {"socialPageAddress", &Settings::socialPageAddress},
    {"geolocationAddress", &Settings::geolocationAddress},
    {"domain", &Settings::domain},
    {"cloudTitleId", &Settings::cloudTitleId},
    {"socialGraphAddress", &Settings::socialGraphAddress},
    {"imageHostAddress", &Settings::imageHostAddress},
    {"imageHostClientId", &Settings::imageHostClientId},
    {"testSocial", &Settings::testSocial},
    {"testCloud", &Settings::testCloud},
    {"testGameService", &Settings::testGameService},
};

// Works on its own copy, so a mistake halfway leaves the caller's settings as they were: a good
// `domain` beside a misspelt key changes nothing.
Settings Overridden(Settings settings, const Table& overrides) {
    for (const std::string& key : overrides.Keys()) {
        const auto field = kFields.find(key);
        if (field == kFields.end()) overrides[key].Fail("there is no such setting");
        settings.*field->second = overrides[key].String();
    }
    return settings;
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& dataFolder) {
    Settings settings;
    const Table shipped = Table::Load("data/settings.json");
    // Nothing here catches an error in the shipped table, unlike one in the overrides.
    for (const auto& [key, field] : kFields) settings.*field = shipped[key].String();

    ReadLocalTable(dataFolder / "settings.json",
                   [&](const Table& overrides) { settings = Overridden(settings, overrides); });
    return settings;
}

}  // namespace brevanta
