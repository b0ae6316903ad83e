/*
 * Takes focus from the engine, shifts the calendar, gives focus back, and then reads which
 * notifications fell due in between. The booster's notification has id 2, and the other reminder
 * has id 1.
 */
#include "core/reminders.h"

#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "platform/local_notifications.h"
#include "support/hub_test.h"

namespace brevanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kHour = 3600;

class RemindersTest : public HubTest {
protected:
    /// The ids of the notifications that the player finds on coming back.
    std::vector<int> StayAway(double seconds) {
        // Focus must go before the calendar shifts, because the reminders are set on leaving and
        // cancelled on return.
        engine->SetFocus(false);
        Current<Clock>().ShiftCalendar(seconds);
        engine->SetFocus(true);
        std::vector<int> ids;
        while (const auto missed = Current<LocalNotifications>().TakeMissed()) ids.push_back(missed->id);
        return ids;
    }

    static void SetTimeOfDay(double seconds) {
        Clock& clock = Current<Clock>();
        // The shift may be negative: it leads back to the launch day even when an earlier stay ran
        // past midnight.
        clock.ShiftCalendar(kLaunch.StartOfDay().AddSeconds(seconds).SecondsSince(clock.Now()));
    }
};

TEST_F(RemindersTest, TheBoosterIsOfferedAtTheNextEightInTheEvening) {
    // Each pair holds the time of leaving and the wait until the next 20:00. Leaving at exactly
    // 20:00 waits a whole day, and 23.25 + 20.75 hours makes 44, which is 20:00 tomorrow.
    for (const auto& [leaving, wait] :
         {std::pair{20 * kHour - 30, 30.0}, {20 * kHour, 24 * kHour}, {23.25 * kHour, 20.75 * kHour}}) {
        SetTimeOfDay(leaving);
        EXPECT_THAT(StayAway(wait - 0.01), IsEmpty()) << leaving;
        SetTimeOfDay(leaving);
        EXPECT_THAT(StayAway(wait), testing::Contains(2)) << leaving;
    }
}

TEST_F(RemindersTest, ALongAbsenceBringsEachOnceAndComingBackCancelsBoth) {
    EXPECT_THAT(StayAway(100 * kHour), ElementsAre(2, 1));
    EXPECT_THAT(StayAway(1), IsEmpty());
    // Focus is not lost here, so nothing new is set; a notification found now would be one that
    // the last return failed to cancel.
    Current<Clock>().ShiftCalendar(100 * kHour);
    EXPECT_FALSE(Current<LocalNotifications>().TakeMissed());
}

TEST_F(RemindersTest, OnlyTheBoostersActionAsksForTheReward) {
    int rewards = 0;
    Hub().notificationRewardDue.Bind([&rewards] { ++rewards; });
    Current<LocalNotifications>().actionPressed.Raise("SOMETHING_ELSE");
    Current<LocalNotifications>().actionPressed.Raise(std::string(kFreeBoosterAction));
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(log.Count("OnAction: "), 2);
}

}  // namespace
}  // namespace brevanta
