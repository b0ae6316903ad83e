/*
 * Exercises the local replacements for platform services: settings, analytics, links and
 * notifications. Their state lives in a temporary folder that outlasts engine restarts, so a case
 * writes or schedules something, restarts at a chosen time and looks at what was read back. Times
 * given to a restart count from one fixed launch moment, not from the previous restart.
 */
#include "platform/stand_ins/stand_ins.h"

#include <gmock/gmock.h>

#include "engine/base/tasks.h"
#include "platform/folders.h"
#include "platform/local_notifications.h"
#include "platform/remote_settings.h"
#include "platform/settings.h"
#include "platform/stand_ins/analytics_file.h"
#include "platform/stand_ins/local_analytics.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

namespace brevanta {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class StandInsTest : public EngineTest {
protected:
    StandInsTest() { Restart(); }
    // The engine stops here, while the folder it works in still exists; members are destroyed
    // after this body.
    ~StandInsTest() override { StopEngine(); }

    void Restart(std::chrono::seconds sinceFirstLaunch = 0s) {
        StopEngine();
        StartEngine(kLaunch.AddSeconds(sinceFirstLaunch.count()));
        brevanta::Run::Provide(std::make_unique<Folders>(Folders{folder.Path(), folder.Path()}));
        ProvideStandIns();
    }

    void RestartWith(const char* fileName, const char* text) {
        // Lets pending tasks finish first, so that a late write cannot replace the text put in the
        // file.
        Current<Tasks>().WaitUntilIdle();
        WriteFile(folder.Path() / fileName, text);
        Restart();
    }

    static void Schedule(int id, std::chrono::hours delay, std::chrono::hours period = 0h) {
        Notification notification;
        notification.id = id;
        notification.delay = delay;
        notification.repeatPeriod = period;
        notification.actions = {{"TAKE", "Take it"}};
        Current<LocalNotifications>().Schedule(notification);
    }

    // Empties the queue of missed notifications and returns their ids in the order given, checking
    // on the way that the action survived being stored.
    static std::vector<int> TakeMissed() {
        std::vector<int> ids;
        while (const auto missed = Current<LocalNotifications>().TakeMissed()) {
            ids.push_back(missed->id);
            EXPECT_EQ(missed->actions.at(0).identifier, "TAKE");
        }
        return ids;
    }

    TemporaryFolder folder;
};

TEST_F(StandInsTest, TheDataFolderOverridesTheSettingsThatItNames) {
    const Settings shipped = Current<Settings>();
    RestartWith("settings.json", R"({"siteAddress": "https://example.org"})");
    EXPECT_EQ(Current<Settings>().siteAddress, "https://example.org");
    EXPECT_EQ(Current<Settings>().packageId, shipped.packageId);

    // Cut-off JSON, a list, a value of the wrong type and an unknown key. The last has a usable
    // address as well, yet the whole file is refused; each one is logged once.
    for (const char* mistaken :
         {"{", "[]", R"({"siteAddress": 1})", R"({"siteAddress": "x", "sight": ""})"}) {
        RestartWith("settings.json", mistaken);
        EXPECT_EQ(Current<Settings>().siteAddress, shipped.siteAddress) << mistaken;
    }
    EXPECT_EQ(log.Count("settings.json"), 4);
}

TEST_F(StandInsTest, RemoteSettingsFallBackWhereAValueIsMissingOrOfAnotherType) {
    EXPECT_FALSE(Current<RemoteSettings>().HasValues());
    EXPECT_EQ(Current<RemoteSettings>().GetInt("Gems", 7), 7);

    RestartWith("remote_settings.json", R"({"Gems": 50, "Code": "ABC", "Huge": 1e300})");
    const RemoteSettings& remote = Current<RemoteSettings>();
    EXPECT_TRUE(remote.HasValues());
    EXPECT_EQ(remote.GetInt("Gems", 7), 50);
    EXPECT_EQ(remote.GetString("Code", ""), "ABC");
    EXPECT_EQ(remote.GetInt("Code", 7), 7);
    // 1e300 does not fit an int, so the fallback is returned.
    EXPECT_EQ(remote.GetInt("Huge", 7), 7);
}

TEST_F(StandInsTest, AnalyticsTakeUpLimitedRoom) {
    constexpr std::uintmax_t kLimit = 1000;
    const auto file = folder.Path() / "small.log";
    // A new object writes each event, so the limit has to hold across openings of the file. The
    // invalid UTF-8 byte must not get in the way.
    for (int i = 0; i < 100; ++i)
        AnalyticsFile(file, kLimit).Write("reporting", "bad \xff text", {{"level", i}});
    Current<Tasks>().WaitUntilIdle();
    EXPECT_LE(file_size(file), kLimit);
    // The older log has the same limit, so the pair takes at most 2000 bytes.
    EXPECT_LE(file_size(folder.Path() / "small.log.old"), kLimit);

    // Fills the list to its limit; the next event must push an early one out instead of being
    // lost.
    for (std::size_t i = 0; i < SentEvents::kMaxKept; ++i) Current<SentEvents>().Add("Early");
    Current<EventAnalytics>().LogEvent("Last");
    const std::vector<std::string> names = Current<SentEvents>().Take();
    EXPECT_EQ(names.size(), SentEvents::kMaxKept);
    EXPECT_EQ(names.back(), "Last");
    EXPECT_THAT(Current<SentEvents>().Take(), IsEmpty());
}

TEST_F(StandInsTest, OnlyWebAddressesReachTheBrowser) {
    std::vector<std::string> opened;
    LinkOpener opener([&](const std::string& address) { opened.push_back(address); });
    // Only the last has a web scheme, a host and no space.
    for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "https://",
                                "http:///x", "https://example.com/a b", "https://example.com/?id=1"}) {
        opener.Open(address);
    }
    EXPECT_THAT(opened, ElementsAre("https://example.com/?id=1"));
}

TEST_F(StandInsTest, WhatCameDueSurvivesCancellingAndRestartsUntilItIsTaken) {
    Schedule(1, 24h);
    Schedule(2, 10h, 24h);
    Schedule(3, 200h);
    Restart(100h);
    // By 100 hours, 2 (due at 10) and 1 (due at 24) have come due, and cancelling no longer
    // removes them. 3 was due at 200, so it is cancelled for good.
    for (const int id : {1, 2, 3}) Current<LocalNotifications>().Cancel(id);
    Restart(300h);
    EXPECT_THAT(TakeMissed(), ElementsAre(2, 1));
    Restart(400h);
    EXPECT_THAT(TakeMissed(), IsEmpty());
}

TEST_F(StandInsTest, ARepeatingNotificationKeepsItsHourAndANewOneReplacesTheOld) {
    Schedule(2, 1h);
    Schedule(2, 10h, 24h);
    // The repeats fall at 10, 34, 58 and 82 hours. Nothing is due at 9, which also shows that the
    // first schedule for 1 hour is gone. At 80 three have passed but count as one, and 82 brings
    // the next.
    const std::vector<std::pair<std::chrono::hours, std::size_t>> visits{
        {9h, 0}, {80h, 1}, {81h, 0}, {82h, 1}};
    for (const auto& [time, count] : visits) {
        Restart(time);
        EXPECT_EQ(TakeMissed().size(), count) << time.count();
    }
}

TEST_F(StandInsTest, ADamagedScheduleIsStartedAfresh) {
    RestartWith("notifications.json", R"({"scheduled": [{"due": "soon"}]})");
    // The unreadable due time must not stop new schedules from being stored.
    Schedule(1, 1h);
    Restart(2h);
    EXPECT_THAT(TakeMissed(), ElementsAre(1));
}

}  // namespace
}  // namespace brevanta
