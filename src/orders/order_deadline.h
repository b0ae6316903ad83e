#pragma once

#include "ui/power_bars.h"

namespace brevanta {

/// The delivery order's deadline: its bar, and once it has passed the choice of more time or giving up.
class OrderDeadline : public Component {
public:
    static constexpr int kExtensionSeconds = 600;
    static constexpr int kExtensionGems = 20;

    /// Reads the taken order's deadline anew, and counts down to it.
    void StartCountingOrderTimer() { RestartRoutine(counting_, CountingOrderTimer()); }
    void StopCountingOrderTimer() { StopRoutine(counting_); }

    void ShowOrderExpiredPanel();
    void ShowAdsForOrderTimer();
    void UseGemForOrderTimer();
    /// Gives the taken order up.
    void ExitOrder();

    Handle<PowerBarColor> orderTimerBar;
    Handle<Text> timeLeftText;
    Handle<Object> orderExpiredPanel;
    /// On the expired panel.
    Handle<Image> customerImage;

private:
    Routine CountingOrderTimer();
    void ShowTimeLeft(double seconds, double total);
    void Extend();

    RoutineId counting_;
};

}  // namespace brevanta
