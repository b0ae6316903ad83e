/*
 * Checks what a level 20 sawmill earns for time spent away, taking the expected sum from
 * MachineRules and comparing it with the first material in the machine store. A test starts from a
 * save, lets time pass by Restart or Away, claims where a popup asks, and compares. The machine
 * goes on producing meanwhile, so the comparisons leave room upwards or allow Slack.
 */
#include "core/preference_keys.h"
#include "factory/machines/machine_rules.h"
#include "platform/preferences.h"
#include "platform/stand_ins/test_ads.h"
#include "play/factory_test.h"
#include "ui/template_list.h"

namespace brevanta {
namespace {

class TimeAwayTest : public FactoryTest {
protected:
    static constexpr int kLevel = 20;

    static MachineRules Sawmill() { return {Machines(), Player(), 1}; }
    static double Earnings(float seconds) { return Sawmill().ClosedTimeOutput(kLevel, seconds); }
    static double Store() { return Player().machineStorage.materials[0]; }
    /// The machine also runs while the test does.
    static double Slack() { return 10 * Sawmill().PlainOutput(kLevel); }
    bool IsOffered() { return Shows("Welcome back"); }

    const std::string kClaim = "offLineGoldPopup/Panel/claimButton";
};

TEST_F(TimeAwayTest, TenHoursClosedOfferEightAndPayThemOnce) {
    Play({kLevel});
    Restart(10 * kHour);
    Arrive();
    EXPECT_TRUE(Shows(FormatAmount(Earnings(8 * kHour))));
    // The amount shows at once, but right after arrival the button refuses a tap; the second visit
    // waits 1.5 seconds first.
    EXPECT_THROW(game->Tap(kClaim), playtest::PlayError);

    // Quitting on the open popup loses nothing.
    Restart(60);
    Arrive();
    game->Wait(1.5);
    TapAndWait(kClaim);
    EXPECT_NEAR(Store(), Earnings(8 * kHour), Slack());
    EXPECT_EQ(Current<Preferences>().GetString(preference::kFactoryOfflineTimer), "");

    Restart();
    Arrive();
    EXPECT_FALSE(IsOffered());
    EXPECT_NEAR(Store(), Earnings(8 * kHour), Slack());
}

TEST_F(TimeAwayTest, AShortAbsenceIsPaidAtOnceAndAClockSetBackTakesNothing) {
    // A timer that is no time must count as no absence, so no popup may follow.
    save.factoryOfflineTimer = "last Tuesday";
    Play({kLevel});
    EXPECT_FALSE(IsOffered());
    double before = Store();
    game->Away(44);
    EXPECT_FALSE(IsOffered());
    EXPECT_GE(Store(), before + Earnings(44));

    before = Store();
    // Five hours backwards may not shrink the store, and the timer must end up empty.
    game->Away(-5 * kHour);
    EXPECT_GE(Store(), before);
    EXPECT_EQ(Player().factoryOfflineTimer, "");

    game->Away(kHour);
    // The clock goes back two hours before the offered hour is claimed, and the claim must still
    // bring one full hour.
    game->Away(-2 * kHour);
    game->Wait(3.5);
    TapAndWait(kClaim);
    EXPECT_NEAR(Store(), before + Earnings(kHour), Slack());
}

TEST_F(TimeAwayTest, GemsAndVideosMultiplyTheTime) {
    save.gem.value = 10;
    Play({kLevel});
    const struct {
        const char* button;
        int multiple;
        int gemsAfter;
    } claims[] = {{"gemX2Button", 2, 0}, {"adsX2Button", 2, 10}, {"adsX3Button", 3, 10}};
    // Ten hours away count as eight before the multiple applies: 16 hours for a double, 24 for the
    // triple.
    for (const auto& [button, multiple, gemsAfter] : claims) {
        SCOPED_TRACE(button);
        const double before = Store();
        game->Away(10 * kHour);
        game->Wait(1);
        // The wait outlasts a test video by a second, so its reward is in before the checks.
        TapAndWait(button, TestAds::kSeconds + 1);
        if (Shows("Earning Success")) {
            // The congratulation tells what came in.
            EXPECT_TRUE(Shows(FormatAmount(Earnings(multiple * 8 * kHour))));
            TapAndWait("offearnX2Congratulation/Panel/confirmButton", 3);
        }
        EXPECT_FALSE(IsOffered());
        EXPECT_NEAR(Store(), before + Earnings(multiple * 8 * kHour), Slack());
        EXPECT_EQ(Player().gem.value, gemsAfter);
    }
}

TEST_F(TimeAwayTest, TimeInARoomIsPaidInFullWithoutAsking) {
    save.roomOfflineTime = kHour;
    Play({kLevel});
    EXPECT_FALSE(IsOffered());
    // Room time is measured by ClosedTimeOutputFull, and the field must return to 0 so that the
    // hour is not paid twice.
    EXPECT_NEAR(Store(), Sawmill().ClosedTimeOutputFull(kLevel, kHour, 1), Slack());
    EXPECT_EQ(Player().roomOfflineTime, 0);
}

}  // namespace
}  // namespace brevanta
