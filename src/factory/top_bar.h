#pragma once

#include <vector>

#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "ui/power_bars.h"

namespace brevanta {

/// Keeps the factory's top bar in step with the record: the house level, the coins and gems, which roll
/// towards each new amount, and the entries that open as the level rises.
class TopBar : public Component {
public:
    // The house levels at which entries open.
    static constexpr int openMapUnlock = 4;
    static constexpr int boosterUnlock = 4;
    static constexpr int upgradeGardenUnlock = 5;

    /// `t` is not clamped.
    [[nodiscard]] static double Lerp(double a, double b, float t);
    /// The coin value of what the machines make in a second, without boosters.
    [[nodiscard]] static double GetCurrentGoldPerSec();

    /// Keeps `entry` hidden below this house level.
    void ShowFromLevel(Object& entry, int level);

    // Steps of the scene's start-up.
    void TrackRecord();
    void Paint();

    void OnMaterialChanged() { onMaterialChanged.Raise(); }
    void OnGoldChanged();
    void OnHouseValueChanged();
    void OnGemChanged();
    void OnAchievementChanged();

    /// For the tutorial: ten seconds from now the popups close and the achievements' entry appears.
    Routine EnableAchievement();

    /// Shows the record's gems without rolling to them.
    void ShowGemsAtOnce();
    /// Material has landed on the storage badge.
    void PunchStorage();

    Handle<PowerBar> housevalueBar;
    Handle<Text> houseValueText;
    Handle<Text> goldText;
    Handle<Text> gemText;
    Handle<Text> storageText;
    /// The badge around `storageText`.
    Handle<Button> storageButton;
    /// Optional: the entry, and its badge for a reward that waits.
    Handle<Object> achievementButton, achievementNotice;

    // For what else depends on these records. Both are also raised when the bar is first painted.
    Event<> onMaterialChanged;
    Event<> onGemChanged;

private:
    struct Entry {
        Handle<Object> object;
        int level;
    };

    std::vector<Entry> entries_;
};

}  // namespace brevanta
