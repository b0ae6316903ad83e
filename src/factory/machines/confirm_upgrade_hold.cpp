#include "factory/machines/confirm_upgrade_hold.h"

#include "engine/base/clock.h"

namespace brevanta {

void ConfirmUpgradeHold::OnButtonDown() {
    timmer = 0;
    isHold = true;
    isLongHold = false;
}

void ConfirmUpgradeHold::OnUpdate() {
    constexpr float kLongHold = 1;
    if (!isHold) return;
    timmer += Current<Clock>().Delta();
    const double held = timmer + Clock::kTolerance;
    if (held >= kLongHold) isLongHold = true;
    if (!isLongHold || held < deltaHold) return;
    timmer = 0;
    onRepeat.Raise();
}

}  // namespace brevanta
