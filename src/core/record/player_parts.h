#pragma once

#include <string>

#include "core/record/fields.h"
#include "core/record/materials.h"
#include "engine/base/date_time.h"

// The small records that the player record is made of.

namespace brevanta {

struct Gold : ITracking {
    double value = 0;

    BREVANTA_RECORD(Gold, value);
};

struct IntTracking : ITracking {
    IntTracking() = default;
    explicit IntTracking(int start) : value(start) {}

    int value = 0;

    BREVANTA_RECORD(IntTracking, value);
};

struct HouseValue : ITracking {
    double value = 0;
    int level = 1;

    BREVANTA_RECORD(HouseValue, value, level);
};

/// The stock: what has been collected from the machines.
struct MaterialData : ITracking {
    MaterialAmounts materials{};

    BREVANTA_RECORD(MaterialData, materials);
};

struct MachineStorage : ITracking {
    PerMaterial<bool> unlocked{};
    /// 0 until the machine is bought.
    PerMaterial<int> level{};
    /// Produced and not yet collected.
    MaterialAmounts materials{};
    PerMaterial<float> temperatures{};
    PerMaterial<bool> tempSmokes{};

    BREVANTA_RECORD(MachineStorage, unlocked, level, materials, temperatures, tempSmokes);
};

struct QuestData : ITracking {
    /// -1 before the first quest.
    int id = -1;
    int count = 0;
    bool rewarded = false;

    BREVANTA_RECORD(QuestData, id, count, rewarded);
};

/// A booster that is owned or running.
struct BoosterData {
    /// When a running booster ends, as a time text.
    std::string timeRemaining;
    /// How long it runs.
    double dRemainingSeconds = 0;
    int type = 1;
    /// "Booster_<kind>.<variant>".
    std::string id;
    int x = 1;
    /// It pays out at once instead of running.
    bool directUse = false;

    BREVANTA_RECORD(BoosterData, timeRemaining, dRemainingSeconds, type, id, x, directUse);
};

struct AchievementData {
    /// How many of its tiers have been claimed.
    int rewarded = 0;
    std::string id;
    double count = 0;

    BREVANTA_RECORD(AchievementData, rewarded, id, count);
};

/// Standing; fallen, to grow back; cleared for good.
enum class StateDeitalForestElementEnum { notdestroyed, destructed, alwaysdestructed };

/// One piece of the destructible scenery.
struct DetailForestElementStat {
    /// Its place in the list.
    int _index = 0;
    /// The earliest moment at which it grows back.
    DateTime _time = CreationTime();
    StateDeitalForestElementEnum stateDeitalForestElementEnum = StateDeitalForestElementEnum::notdestroyed;

    BREVANTA_RECORD(DetailForestElementStat, _index, _time, stateDeitalForestElementEnum);

private:
    /// The present; outside a run, the beginning of the calendar.
    static DateTime CreationTime();
};

inline constexpr int kSceneryCount = 6;

}  // namespace brevanta
