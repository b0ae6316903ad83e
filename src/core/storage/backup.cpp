/*
 * Keeps a copy of the player record as text in the preferences, with its play clock under a key of
 * its own. Both ways of saving go through PutBackup and then flush; only SaveBackupNow waits for
 * the result. On the way back, IsBackupNewer decides from the clock alone, WithBackup parses the
 * copy, and RestoreBackup puts it in place of the live record.
 */
#include "core/storage/backup.h"

#include <charconv>
#include <string>

#include "core/preference_keys.h"
#include "core/record/document.h"
#include "engine/base/log.h"
#include "engine/base/run.h"
#include "engine/base/tasks.h"
#include "platform/preferences.h"

namespace brevanta {
namespace {

void PutBackup(const PlayerData& player) {
    Preferences& preferences = Current<Preferences>();
    preferences.SetString(preference::kBackup, ToDocument(player));
    // Stored apart so that IsBackupNewer can compare clocks without parsing the whole record.
    preferences.SetString(preference::kBackupClock, ToDocument(player.onscreenTimer));
}

}  // namespace

void StartBackupSave(const PlayerData& player) {
    Log::Info("[Async] Saving data B.");
    PutBackup(player);
    Current<Preferences>().Flush([] { Log::Info("[Async] Completed saving data B."); });
}

bool SaveBackupNow(const PlayerData& player) {
    PutBackup(player);
    bool isStored = false;
    Current<Preferences>().Flush([&isStored] { isStored = true; });
    // The callback writes to a local, so it must have run before this function returns.
    Current<Tasks>().WaitUntilIdle();
    return isStored;
}

bool IsBackupNewer(const PlayerData& player) {
    const std::string text = Current<Preferences>().GetString(preference::kBackupClock);
    double clock = 0;
    // Text that is missing or not a number leaves the clock at 0, which is not newer than a timer
    // of 0 or more.
    std::from_chars(text.data(), text.data() + text.size(), clock);
    return player.onscreenTimer < clock;
}

void WithBackup(const std::function<void(const PlayerData&)>& use) {
    Log::Info("Try to parse plan B data json. This is safe work.");
    try {
        const std::string text = Current<Preferences>().GetString(preference::kBackup);
        if (!text.empty()) use(FromDocument<PlayerData>(text));
        Log::Info("End parse plan B data json. This is safe work.");
    } catch (const UnreadableDocument& error) {
        Log::Error("Can't restore plan B data. {}", error.what());
    }
}

void RestoreBackup(const PlayerData& backup, PlayerData& player) {
    Log::Info("Restore Plan B");
    Preferences& preferences = Current<Preferences>();
    // Read before the assignment below, which overwrites the player's own identifier, the fallback
    // here.
    const std::string installId = preferences.GetString(preference::kUniqueId, player.uniqueID);
    player = backup;
    if (player.uniqueID.empty()) player.uniqueID = installId;
    player.factoryOfflineTimer = preferences.GetString(preference::kFactoryOfflineTimer);
    preferences.SetString(preference::kFactoryOfflineTimer, "");
}

}  // namespace brevanta
