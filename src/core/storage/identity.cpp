/*
 * Makes the install's identifier on first need, keeps it in the preferences and copies it into
 * records that have none.
 */
#include "core/storage/identity.h"

#include <cstdint>

#include <fmt/core.h>

#include "core/preference_keys.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/base/run.h"
#include "platform/preferences.h"

namespace brevanta {

std::string NewInstallId() {
    constexpr int kRandomBytes = 16;
    std::uint64_t product = 1;
    // The + 1 keeps a drawn 0 from wiping out the product. Overflow wraps modulo 2 to the 64th, as
    // unsigned arithmetic does.
    for (int i = 0; i < kRandomBytes; ++i) product *= Current<Random>().Int(0, 256) + 1;
    return fmt::format("{:x}", product - static_cast<std::uint64_t>(Current<Clock>().Now().ticks));
}

void EnsureInstallId(PlayerData& player) {
    if (!player.uniqueID.empty()) return;
    Preferences& preferences = Current<Preferences>();
    if (preferences.GetString(preference::kUniqueId).empty()) {
        preferences.SetString(preference::kUniqueId, NewInstallId());
    }
    player.uniqueID = preferences.GetString(preference::kUniqueId);
}

}  // namespace brevanta
