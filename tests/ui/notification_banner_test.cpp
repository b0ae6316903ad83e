/*
 * Lets hours pass on the calendar while the game is closed or out of focus, and checks which
 * banners then appear, where, and how often they reward. The banner is made in the loading scene
 * and lives on through the later ones, so Launch() has to run before Banner() is used.
 */
#include "ui/notification_banner.h"

#include "core/scene_names.h"
#include "engine/base/clock.h"
#include "engine/gfx/canvas.h"
#include "engine/scene/scenes.h"
#include "scenes/notification_banner_screen.h"
#include "support/hub_test.h"

namespace brevanta {
namespace {

constexpr double kHour = 3600;

class NotificationBannerTest : public HubTest {
protected:
    void Launch() {
        Current<Scenes>().Define(std::string(scene::kLoading), {AddNotificationBanner});
        Current<Scenes>().Define(std::string(scene::kFactory), {[] {}});
        Current<Scenes>().Load(scene::kLoading);
        // Every reward that falls due is counted, so a double one would show.
        Hub().notificationRewardDue.Bind([this] { ++rewards; });
        Frames();
    }

    void LeaveFor(double seconds) {
        // The focus goes first, so that the jump of the calendar counts as time away.
        engine->SetFocus(false);
        Current<Clock>().ShiftCalendar(seconds);
    }

    static NotificationBanner& Banner() { return *NotificationBanner::Instance(); }
    static bool IsShown() { return Banner().panel->IsActive(); }
    void TapOn(std::string_view name) { Tap(ScreenRect(*Banner().panel->Find(name)).Center()); }

    int rewards = 0;
};

TEST_F(NotificationBannerTest, AfterARestartItWaitsForTheFactoryAndRewardsOnce) {
    engine->Quit();
    Restart([] { Current<Clock>().ShiftCalendar(12 * kHour); });
    Launch();
    Wait(20);
    // The loading scene shows nothing, however long it lasts.
    EXPECT_FALSE(IsShown());

    Current<Scenes>().Load(scene::kFactory);
    Wait(2);
    ASSERT_TRUE(IsShown());

    // Leaving the factory only puts it off.
    Current<Scenes>().Load("Empty");
    Wait(20);
    EXPECT_FALSE(IsShown());
    Current<Scenes>().Load(scene::kFactory);
    Wait(2);
    ASSERT_TRUE(IsShown());
    EXPECT_EQ(Banner().actionText->GetText(), "Get Now");
    TapOn("actionButton");
    // The second tap comes while the banner is closing, and must not earn another reward.
    TapOn("actionButton");
    Wait(3);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(IsShown());
}

TEST_F(NotificationBannerTest, BannersWaitForFocusAndTakeTurns) {
    Launch();
    Current<Scenes>().Load(scene::kFactory);
    LeaveFor(30 * kHour);
    // Being in the factory is not enough: without focus nothing appears for a whole minute.
    Wait(60);
    EXPECT_FALSE(IsShown());

    engine->SetFocus(true);
    Wait(2);
    EXPECT_TRUE(Banner().messageText->GetText().starts_with("FREE BOOSTER"));
    TapOn("dismissButton");
    Wait(2);
    // Thirty hours are enough for two banners. The second comes only when the first has been
    // dismissed.
    EXPECT_TRUE(IsShown());
    EXPECT_TRUE(Banner().messageText->GetText().starts_with("FACTORY NEED YOU"));
    // This one has nothing to collect, so its button is dead and it leaves by itself after its
    // time.
    EXPECT_FALSE(Banner().actionButton->IsLive());

    Wait(NotificationBanner::kShowSeconds);
    EXPECT_FALSE(IsShown());
    // Dismissing the first banner gave its reward away.
    EXPECT_EQ(rewards, 0);
}

}  // namespace
}  // namespace brevanta
