#pragma once

#include <map>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/text/text.h"
#include "shop/boosters.h"

namespace brevanta {

/// What the running boosters of one id or one kind come to.
struct BoosterTemp {
    /// Seconds left.
    double time = 0;
    int x = 0;
};

/// Takes out of `running` what has ended or cannot be read, and sums up the rest by kind. Entries of one id
/// run one after the other; a kind has the sum of its ids' multipliers and the shortest of their times.
std::map<BoosterKind, BoosterTemp> FoldRunningBoosters(std::vector<BoosterData>& running, DateTime now);

/// Ends the running boosters when their time is up, and shows those that are left on the factory's screen.
class BoosterTicker : public Component {
public:
    /// The place of one kind on the screen.
    struct Slot {
        BoosterKind kind;
        /// Around the two texts; shown while the kind runs.
        Handle<Object> frame;
        Handle<Text> valueText;
        Handle<Text> timerText;
        /// Leads to more of the kind while only others run. A kind that is not sold has none.
        Handle<Object> plus;
    };

    /// Ticks at once, and then every second.
    Routine CheckBoosters();

    void TrackingBoosterInfoTap();
    void TrackingBooster1Tap();
    void TrackingBooster3Tap();
    void TrackingBooster4Tap();

    bool IsBoostCraft = false;
    std::vector<Slot> slots;
    /// Leads to boosters while none runs.
    Handle<Object> boosterPlus;

private:
    void Tick();
};

}  // namespace brevanta
