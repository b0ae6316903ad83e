/*
 * Reads the booster table, turns its rows into cards that the player owns, starts those cards, and
 * works out what the running ones add up to. An id carries its kind, so `KindOfBooster` stands
 * behind the table's check and the sums alike. A card moves from `haveBoosters` to `usingBoosters`
 * by its user's hand: `StartBooster` does the second half only. The sums trust the running list as
 * it stands, while the two video timers are checked and cleared when read.
 */
#include "shop/boosters.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "core/record/time_text.h"
#include "core/service_center.h"
#include "engine/base/table.h"

namespace brevanta {
namespace {

constexpr std::string_view kIdStart = "Booster_";
// Indexed by the kind's value, so the order must follow `BoosterKind`.
constexpr std::array<std::string_view, 5> kNames{"Booster", "Output Boost", "Instant Coins", "Craft Boost",
                                                 "Auto Tap"};
constexpr int kLargestNumber = 1'000'000;

bool Flag(const Table& row, std::string_view key, bool fallback) {
    const std::optional<Table> value = row.Find(key);
    return value ? value->Bool() : fallback;
}

Booster ReadBooster(const Table& row) {
    const std::string id = row["id"].String();
    const BoosterKind kind = KindOfBooster(id);
    // Checked here because `BoosterPicture` gives an unknown kind the output picture, which would
    // hide a mistyped id.
    if (kind == BoosterKind::None) row["id"].Fail("expected Booster_<kind>.<variant>, of kind 1 to 4");
    return {.id = id,
            .x = row["x"].IntBetween(1, kLargestNumber),
            .time = row["time"].IntBetween(1, kLargestNumber),
            .price = row["price"].IntBetween(0, kLargestNumber),
            .sprite = BoosterPicture(kind),
            .canBuy = Flag(row, "canBuy", true),
            .directUse = Flag(row, "directUse", false),
            .best = Flag(row, "best", false)};
}

// The first in the list's order. The pointer is good until the running list changes.
const BoosterData* FirstRunning(const PlayerData& player, BoosterKind kind) {
    const auto found = std::ranges::find(player.usingBoosters, kind,
                                         [](const BoosterData& entry) { return KindOfBooster(entry.id); });
    return found == player.usingBoosters.end() ? nullptr : &*found;
}

// An ended timer is emptied, so later calls return 0 without reading a time.
int WhileRunning(std::string& endTime, int multiplier) {
    if (!endTime.empty() && SecondsLeft(endTime) <= 0) endTime.clear();
    return endTime.empty() ? 0 : multiplier;
}

}  // namespace

// "Booster_4.2" leaves "4.2", whose first digit gives `AutoTap`. "Booster_12.1" gives `None`,
// since a dot must follow the first digit. The variant itself is not checked: "Booster_1." passes
// as `Output`.
BoosterKind KindOfBooster(std::string_view id) {
    if (!id.starts_with(kIdStart)) return BoosterKind::None;
    id.remove_prefix(kIdStart.size());
    if (id.size() < 2 || id[0] < '1' || id[0] > '4' || id[1] != '.') return BoosterKind::None;
    return static_cast<BoosterKind>(id[0] - '0');
}

std::string_view BoosterName(BoosterKind kind) {
    return kNames.at(static_cast<std::size_t>(kind));
}

SpriteRef BoosterPicture(BoosterKind kind) {
    return LoadSprite(fmt::format("shop/booster_{}", std::max(1, static_cast<int>(kind))));
}

BoosterScriptable::BoosterScriptable() : BoosterScriptable(Table::Load("data/boosters.json")) {}

BoosterScriptable::BoosterScriptable(const Table& table) : boosters(table["boosters"].ListOf(ReadBooster)) {}

const Booster* BoosterScriptable::Find(std::string_view id) const {
    const auto found = std::ranges::find(boosters, id, &Booster::id);
    return found == boosters.end() ? nullptr : &*found;
}

// The end time written here does not run down an owned card: `StartBooster` sets a new one from
// `dRemainingSeconds`.
BoosterData OwnedBooster(const Booster& row) {
    return {.timeRemaining = TimeFromNow(row.time),
            .dRemainingSeconds = static_cast<double>(row.time),
            .id = row.id,
            .x = row.x,
            .directUse = row.directUse};
}

void AddBoosterHave(std::string_view id, int copies) {
    const Booster* row = Current<BoosterScriptable>().Find(id);
    if (!row || copies <= 0) return;
    std::vector<BoosterData>& owned = Player().haveBoosters;
    owned.insert(owned.end(), copies, OwnedBooster(*row));
}

void StartBooster(const BoosterData& card) {
    std::vector<BoosterData>& running = Player().usingBoosters;
    // Compared by the whole id, so two variants of a kind run side by side, while a second card of
    // one variant extends the first. With 40 seconds left, a card of 60 makes it end 100 seconds
    // from now; the multiplier stays.
    const auto same = std::ranges::find(running, card.id, &BoosterData::id);
    if (same != running.end()) {
        // An entry that has ended, or whose end cannot be read, takes nothing off the new time.
        same->timeRemaining = TimeFromNow(SecondsLeft(same->timeRemaining) + card.dRemainingSeconds);
        return;
    }
    BoosterData started = card;
    started.timeRemaining = TimeFromNow(card.dRemainingSeconds);
    started.directUse = false;
    running.push_back(std::move(started));
}

bool IsBoosterRunning(const PlayerData& player, BoosterKind kind) {
    return FirstRunning(player, kind) != nullptr;
}

int OutputBoosterSum(const PlayerData& player) {
    // A double, so that large multipliers cannot overflow an int while they are added.
    double sum = 0;
    for (const BoosterData& entry : player.usingBoosters) {
        if (KindOfBooster(entry.id) == BoosterKind::Output) sum += entry.x;
    }
    return SaturateToInt(sum);
}

int AutoTapsPerSecond(const PlayerData& player) {
    const BoosterData* entry = FirstRunning(player, BoosterKind::AutoTap);
    return entry ? std::max(0, entry->x) : 0;
}

int VideoBoostSum(PlayerData& player) {
    // The two add up: 7 while both run.
    return WhileRunning(player.x2Timer, 2) + WhileRunning(player.x5Timer, 5);
}

int OutputMultiplier(PlayerData& player) {
    // Boosts are added, not multiplied: output boosters of x2 and x3 with the x5 video boost give
    // 10. With none the sum is 0, and the lower limit of 1 keeps the plain output.
    return std::max(1, SaturateToInt(static_cast<double>(OutputBoosterSum(player)) + VideoBoostSum(player)));
}

}  // namespace brevanta
