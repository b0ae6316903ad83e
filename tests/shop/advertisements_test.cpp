/*
 * Runs MyMoney's videos and interstitials against the TestAds service, and also checks the cover's
 * tap count and the reading of remote settings. StartService sets the service's mode before it
 * touches MyMoney. AskForVideo counts payments in rewards and fails the test if its second
 * callback is ever called, so a test needs only the count at the end.
 */
#include "core/preference_keys.h"
#include "platform/preferences.h"
#include "platform/safe_file.h"
#include "platform/stand_ins/test_ads.h"
#include "shop/ads_cover.h"
#include "shop/ads_manager.h"
#include "shop/my_money.h"
#include "support/hub_test.h"

namespace brevanta {
namespace {

class Advertisements : public HubTest {
protected:
    static TestAds& Service() { return dynamic_cast<TestAds&>(Current<AdService>()); }

    void StartService(ServiceMode mode = ServiceMode::Working) {
        Service().mode = mode;
        MyMoney::Instance();
        Frames(5);
    }
    void AskForVideo() {
        MyMoney::Instance()->ShowVideoReward([this] { ++rewards; }, [] { ADD_FAILURE(); }, "free_gem");
    }
    void WatchToTheEnd() { Wait(TestAds::kSeconds + 0.2); }
    // Waiting comes before asking, so the times of successive calls add up.
    bool ShowsInterstitialAfter(double seconds) {
        Wait(seconds);
        MyMoney::Instance()->ShowInterstitialAds();
        return Service().Playing().has_value();
    }

    int rewards = 0;
};

TEST_F(Advertisements, OneVideoPaysOnceEvenWhenTheServiceRepeatsItself) {
    StartService();
    AskForVideo();
    // Asking again while a video plays must not replace the first request or pay the second one.
    MyMoney::Instance()->ShowVideoReward([] { ADD_FAILURE(); }, {}, "x2_speed");
    Wait(1);
    EXPECT_EQ(rewards, 0);
    WatchToTheEnd();
    // The service reports the same reward again after the end; rewards must stay at 1. The next
    // request pays again, so the limit holds per request.
    Service().Unit(AdFormat::Rewarded, "").rewardReceived.Raise();
    EXPECT_EQ(rewards, 1);

    AskForVideo();
    WatchToTheEnd();
    EXPECT_EQ(rewards, 2);
}

TEST_F(Advertisements, AVideoThatIsClosedEarlyNeverPays) {
    StartService();
    AskForVideo();
    Wait(1);
    Service().Close();
    Frames(5);
    // This video has no reward callback of its own. If the closed request were still remembered,
    // watching this one to the end would pay it.
    MyMoney::Instance()->ShowRewardedAd();
    EXPECT_TRUE(Service().Playing());
    WatchToTheEnd();
    EXPECT_EQ(rewards, 0);
}

TEST_F(Advertisements, FailuresPayNothingAndAreAnsweredByLoadingAgain) {
    StartService(ServiceMode::Unavailable);
    AskForVideo();
    EXPECT_EQ(log.Count("Ads not available"), 1);
    Wait(3.2);
    // Two failed loads by now show that loading was tried again after the first failure.
    EXPECT_EQ(log.Count("Rewarded ad failed to load"), 2);

    Service().mode = ServiceMode::Failing;
    Wait(3.2);
    AskForVideo();
    WatchToTheEnd();
    EXPECT_EQ(log.Count("Rewarded ad failed to display"), 1);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(MyMoney::Instance()->CanShowVideoAds());
}

TEST_F(Advertisements, InterstitialsKeepTheirDistanceAndCanBeRemoved) {
    StartService();
    EXPECT_FALSE(ShowsInterstitialAfter(30));
    // 30 + 70 = 100 seconds are enough for the first one, while 60 seconds after it are not.
    EXPECT_TRUE(ShowsInterstitialAfter(70));
    EXPECT_FALSE(ShowsInterstitialAfter(60));

    Current<Preferences>().SetInt(preference::kAdsRemoved, 1);
    // 120 seconds have passed since the last interstitial, more than the 100 that were enough
    // before, so only the preference can hold it back.
    EXPECT_FALSE(ShowsInterstitialAfter(60));
    AskForVideo();
    WatchToTheEnd();
    EXPECT_EQ(rewards, 1);
}

TEST_F(Advertisements, TheFifthTapClosesTheCover) {
    Object& object = Object::Create("AdsCover");
    const Object& sheet = object.AddChild("Sheet");
    AdsCover& cover = object.Add<AdsCover>();
    // A tap before the cover is shown must not count, or the sheet would close on the fourth tap
    // of the loop.
    cover.Skip();
    cover.ShowPopup();
    for (int tap = 1; tap <= 5; ++tap) {
        cover.Skip();
        EXPECT_EQ(sheet.IsActive(), tap < 5);
    }
}

TEST_F(Advertisements, RemoteSettingsGiveThePromoCodesThatMakeSense) {
    Restart([this] {
        SafeFile(folders.services / "remote_settings.json")
            .Replace(R"({"StarterPackGemValue": 700, "PromoCode":
            ";HI,12.7,GEM;RICH,,5e3,COIN;A,x,GEM;B,1;C,nan,COIN;D,inf,GEM;E,1e999,COIN;F,1x,GEM;ODD,3,HAT;"})");
    });
    const Handle<AdsManager> settings = AdsManager::Instance();
    Frames();
    EXPECT_TRUE(settings->Ready);
    EXPECT_EQ(settings->starterPackGemValue, 700);
    // Empty fields are skipped, so "RICH,,5e3,COIN" gives 5000. Entries with a missing field or an
    // amount that is not a finite number, such as "1x" or "1e999", are dropped, while the unknown
    // kind of ODD does not cost it its place.
    EXPECT_EQ(settings->availablePromoCodes,
              (std::vector<PromoCode>{{"HI", 12.7, true, false}, {"RICH", 5000, false, true}, {"ODD", 3}}));
}

}  // namespace
}  // namespace brevanta
