#pragma once

#include "engine/base/clock.h"
#include "platform/stand_ins/test_ads.h"
#include "play/factory_test.h"

namespace brevanta {

/// The factory, for a player who watches videos.
class VideoTest : public FactoryTest {
protected:
    void Watch(const std::string& button) { TapAndWait(button, TestAds::kSeconds + 1); }
    /// Starts the video and closes it early.
    void Abandon(const std::string& button, bool leavesCameraFree = true) {
        TapAndWait(button, 1);
        TapAndWait("closeAdButton", 1);
        EXPECT_EQ(IsCameraLocked(), !leavesCameraFree);
    }
    /// Moves the calendar on, and gives the game a second to notice.
    void Skip(double seconds) {
        Current<Clock>().ShiftCalendar(seconds);
        game->Wait(1.1);
    }
};

}  // namespace brevanta
