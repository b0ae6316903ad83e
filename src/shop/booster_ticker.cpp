/*
 * Drops ended boosters from the player's running list once a second and shows what is left of the
 * others. `Tick` folds the list into one total for each kind, and from that sets the craft flag
 * and fills the slots. Readers of the running list go by what is in it, so an ended booster may
 * count until the next tick.
 */
#include "shop/booster_ticker.h"

#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "core/service_center.h"
#include "engine/base/clock.h"
#include "ui/duration_text.h"

namespace brevanta {
namespace {

/// That of "Booster_1.".
constexpr std::size_t kShortestId = 10;

void Report(TRACKINGEVENTS event) {
    ServiceCenter::Instance()->AnalyticTracking(event);
}

}  // namespace

// Folds first by id, then by kind. Two entries of "Booster_1.1" with x2 and 60 and 30 seconds make
// x2 for 90 seconds; with a "Booster_1.2" of x3 and 40 seconds, the output kind shows x5 and 40
// seconds.
std::map<BoosterKind, BoosterTemp> FoldRunningBoosters(std::vector<BoosterData>& running, DateTime now) {
    // An end time that cannot be read counts as now, which leaves 0 seconds and gets the entry
    // dropped.
    const auto secondsLeft = [now](const BoosterData& entry) {
        return DateTime::Parse(entry.timeRemaining).value_or(now).SecondsSince(now);
    };
    std::erase_if(running, [&](const BoosterData& entry) {
        return entry.id.size() < kShortestId || secondsLeft(entry) <= 0;
    });

    // The keys are views of the ids in `running`, so entries may not be removed or moved from here
    // on.
    std::map<std::string_view, BoosterTemp> byId;
    for (const BoosterData& entry : running) {
        byId.try_emplace(entry.id, BoosterTemp{.x = entry.x}).first->second.time += secondsLeft(entry);
    }

    std::map<BoosterKind, BoosterTemp> byKind;
    for (const auto& [id, ofId] : byId) {
        // Starts with this id's time, because a start at 0 would keep the minimum at 0.
        BoosterTemp& ofKind =
            byKind.try_emplace(KindOfBooster(id), BoosterTemp{.time = ofId.time}).first->second;
        ofKind.time = std::min(ofKind.time, ofId.time);
        // Added as doubles, so that the sum cannot overflow before it is limited to an int.
        ofKind.x = SaturateToInt(static_cast<double>(ofKind.x) + ofId.x);
    }
    return byKind;
}

Routine BoosterTicker::CheckBoosters() {
    while (true) {
        Tick();
        co_yield Seconds{1};
    }
}

void BoosterTicker::Tick() {
    const auto running = FoldRunningBoosters(Player().usingBoosters, Current<Clock>().Now());
    IsBoostCraft = running.contains(BoosterKind::Craft);

    boosterPlus->SetActive(running.empty());
    for (const Slot& slot : slots) {
        const auto found = running.find(slot.kind);
        const bool isRunning = found != running.end();
        slot.frame->SetActive(isRunning);
        if (slot.plus) slot.plus->SetActive(!isRunning && !running.empty());
        if (!isRunning) continue;
        slot.valueText->SetText(fmt::format("x{}", found->second.x));
        slot.timerText->SetText(TwoUnitDuration(found->second.time));
    }
}

void BoosterTicker::TrackingBoosterInfoTap() {
    Report(TRACKINGEVENTS::BoosterInfo_CraftLine_Tap);
}

void BoosterTicker::TrackingBooster1Tap() {
    Report(TRACKINGEVENTS::BoosterPlus_CraftLine_BoostOutput_Tap);
}

void BoosterTicker::TrackingBooster3Tap() {
    Report(TRACKINGEVENTS::BoosterPlus_CraftLine_AutoCollect_Tap);
}

void BoosterTicker::TrackingBooster4Tap() {
    Report(TRACKINGEVENTS::BoosterPlus_CraftLine_AutoTap_Tap);
}

}  // namespace brevanta
