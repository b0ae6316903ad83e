/*
 * Checks how events get from the game to the analytics services. EventDelivery is tried against
 * two services that become ready at different times; the other tests send through the hub or a
 * component and compare the names taken from SentEvents, or the text of the log file.
 */
#include <gmock/gmock.h>

#include "core/analytics/event_delivery.h"
#include "core/analytics/my_appflyer.h"
#include "core/analytics/my_appmetrica.h"
#include "core/analytics/tracking_on_enable.h"
#include "platform/stand_ins/local_analytics.h"
#include "support/hub_test.h"

namespace brevanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A service of either kind that is ready when the test says so and keeps the names it is given, in
// order.
template <class Service>
struct LateCounter : Service {
    [[nodiscard]] bool IsReady() const override { return isReady; }
    void LogEvent(std::string_view name) override { names.emplace_back(name); }

    bool isReady = false;
    std::vector<std::string> names;
};

using EventDeliveryTest = EngineTest;

TEST_F(EventDeliveryTest, EachServiceGetsAnEventOnceWhenItIsReady) {
    using brevanta::Run;
    // The cast back down is valid because the object provided here is a LateCounter.
    auto& social = static_cast<LateCounter<SocialAppEvents>&>(
        Run::Provide<SocialAppEvents>(std::make_unique<LateCounter<SocialAppEvents>>()));
    auto& events = static_cast<LateCounter<EventAnalytics>&>(
        Run::Provide<EventAnalytics>(std::make_unique<LateCounter<EventAnalytics>>()));
    // Sent while neither service is ready, so the event has to be kept for both.
    Object::Create("Delivery").Add<EventDelivery>().Send("Early");
    Wait(5);

    events.isReady = true;
    Wait(2);
    EXPECT_THAT(events.names, ElementsAre("Early"));
    EXPECT_THAT(social.names, IsEmpty());

    social.isReady = true;
    Wait(2);
    // Still a single entry: delivering to the late service must not repeat the event to the other.
    EXPECT_THAT(events.names, ElementsAre("Early"));
    EXPECT_THAT(social.names, ElementsAre("Early"));
}

class AnalyticsTest : public HubTest {
protected:
    [[nodiscard]] std::string Logged() const {
        // The log is read from disk, so pending writes have to be finished first.
        FinishSaving();
        return ReadFile(folders.services / "analytics.log");
    }
};

TEST_F(AnalyticsTest, EventsGoOutUnderTheirNames) {
    Hub().AnalyticTracking("Use_Booster_2.3");
    Hub().AnalyticTracking(TRACKINGEVENTS{291});
    Hub().AnalyticTracking(TUTORIALTRACKINGEVENTS{51});
    engine->Quit();
    // The dot in the first name has become an underscore, and quitting has added an event of its
    // own.
    EXPECT_THAT(Current<SentEvents>().Take(),
                ElementsAre("Use_Booster_2_3", "Loading_finished", "Story_text3", "Quit_Game"));
    EXPECT_THAT(Logged(), HasSubstr(R"("service":"social","event":"Quit_Game")"));
}

TEST_F(AnalyticsTest, AnObjectReportsEachTimeItIsShown) {
    Object& hint = Object::Create("Hint");
    hint.Add<TrackingOnEnable>(TUTORIALTRACKINGEVENTS::None);
    hint.Add<TrackingOnEnable>(TUTORIALTRACKINGEVENTS::Tutorial1_1);
    hint.SetActive(false);
    hint.SetActive(true);
    // Once when the component is added to the visible object and once when the object is shown
    // again. The component with None adds nothing.
    EXPECT_THAT(Current<SentEvents>().Take(), ElementsAre("Tutorial1_1", "Tutorial1_1"));
}

TEST_F(AnalyticsTest, ALevelUpFinishesTheLevelBeforeIfThereIsOne) {
    MyAppmetrica::Instance()->LogLevelUp(1);
    EXPECT_THAT(Logged(), Not(HasSubstr("level_finish")));
    MyAppmetrica::Instance()->LogLevelUp(4);
    EXPECT_THAT(Logged(), HasSubstr(R"("level_start","parameters":{"level":4})"));
    // Reaching level 4 finishes level 3; reaching level 1 above had nothing to finish.
    EXPECT_THAT(Logged(), HasSubstr(R"("level_finish","parameters":{"level":3})"));
}

TEST_F(AnalyticsTest, AttributionStartsWithThePackageId) {
    Object::Create("Attribution").Add<MyAppflyer>();
    Frames();
    EXPECT_THAT(Logged(), HasSubstr(R"("app_id":"com.example.brevanta")"));
}

}  // namespace
}  // namespace brevanta
