/*
 * Turns a held button into a series of `onRepeat` events, timed frame by frame from press to
 * release.
 */
#include "factory/machines/confirm_upgrade_hold.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace brevanta {

void ConfirmUpgradeHold::OnButtonDown() {
    Log::Info("button down");
    timmer = 0;
    isHold = true;
    isLongHold = false;
}

void ConfirmUpgradeHold::OnButtonUp() {
    Log::Info("button up");
    isHold = false;
}

void ConfirmUpgradeHold::OnUpdate() {
    constexpr float kLongHold = 1;
    if (!isHold) return;
    timmer += Current<Clock>().Delta();
    const double held = timmer + Clock::kTolerance;
    if (held >= kLongHold) isLongHold = true;
    // `isLongHold` stays set until the next press, so with the default 0.1 the repeats come at
    // about 1.0, 1.1 and 1.2 seconds.
    if (!isLongHold || held < deltaHold) return;
    timmer = 0;
    Log::Info("hold action ... ");
    onRepeat.Raise();
}

}  // namespace brevanta
