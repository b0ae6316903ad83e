#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/record/player_data.h"
#include "engine/gfx/sprite.h"

namespace brevanta {

class Table;

/// The values are the digits of the ids: "Booster_4.2" is an `AutoTap`.
enum class BoosterKind { None, Output, Coins, Craft, AutoTap };

/// `None` for an id that is too short or names no kind.
[[nodiscard]] BoosterKind KindOfBooster(std::string_view id);
/// As the player reads it: "Auto Tap".
[[nodiscard]] std::string_view BoosterName(BoosterKind kind);
/// The card picture of a kind; that of the output booster for `None`.
[[nodiscard]] SpriteRef BoosterPicture(BoosterKind kind);

/// One row of the booster table.
struct Booster {
    /// "Booster_<kind>.<variant>".
    std::string id;
    /// What output is multiplied by, or the taps in a second.
    int x = 1;
    /// In seconds.
    int time = 0;
    /// In gems.
    int price = 0;
    SpriteRef sprite;
    bool canBuy = true;
    /// It pays the coins of `time` seconds at once instead of running.
    bool directUse = false;
    bool best = false;
};

/// The booster table. The run's is `Current<BoosterScriptable>()`, from data/boosters.json.
struct BoosterScriptable {
    BoosterScriptable();
    explicit BoosterScriptable(const Table& table);

    /// The first row with this id, or null.
    [[nodiscard]] const Booster* Find(std::string_view id) const;

    std::vector<Booster> boosters;
};

/// The card that a player is given for a row.
[[nodiscard]] BoosterData OwnedBooster(const Booster& row);
/// Gives the player cards of a row. An id that the table does not have gives nothing.
void AddBoosterHave(std::string_view id, int copies = 1);

/// Lets the running booster with the card's id last longer by the card's duration, or starts one.
void StartBooster(const BoosterData& card);

// These read the running boosters as they are listed; dropping those that have ended is the ticker's job.
// They are cheap enough for every frame.
[[nodiscard]] bool IsBoosterRunning(const PlayerData& player, BoosterKind kind);
/// The sum of the output boosters' multipliers; 0 when none runs.
[[nodiscard]] int OutputBoosterSum(const PlayerData& player);
/// That of the first auto-tap booster; 0 when none runs.
[[nodiscard]] int AutoTapsPerSecond(const PlayerData& player);

/// What the x2 and x5 video boosts add to the multiplier; 0 when neither runs. A timer that has run out is
/// cleared, so a time text is read only while a boost runs.
[[nodiscard]] int VideoBoostSum(PlayerData& player);
/// What a machine's output is multiplied by: the output boosters and the video boosts together, at least 1.
[[nodiscard]] int OutputMultiplier(PlayerData& player);

}  // namespace brevanta
