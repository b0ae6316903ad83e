/*
 * Follows the timed pack offers through calendar shifts and restarts. The ladder tests set the
 * rung and timer in the save, start the game and read which pack button is on the screen; the
 * schedule tests call a pack's own check instead, through member pointers held in the parameter.
 * ComeBackAfter lets time pass while the game is closed and PassInPlay while it runs, a difference
 * that matters because some rungs wait for a new start.
 */
#include "shop/offers/offer_ladder.h"

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/preference_keys.h"
#include "core/purse.h"
#include "core/record/time_text.h"
#include "engine/base/clock.h"
#include "play/shop_test.h"

namespace brevanta {
namespace {

using testing::ElementsAre;

class OfferLadderTest : public ShopTest {
protected:
    /// The rung after this one is due.
    void PlayAfterRung(int rung) {
        // Rungs count from one, so a stored count of 0 makes rung 1 the next. The timer is set to
        // the launch time, so that rung is due at once.
        save.offerCount = rung;
        save.nextOfferTimer = launch.now.ToString();
        Play();
    }
    void ComeBackAfter(double hours) {
        Restart(hours * kHour);
        Arrive();
        // The welcome popup does not have to appear; when it does, it has to be closed before the
        // test can tap anything behind it.
        if (!Shows("Welcome back!")) return;
        game->Wait(2);
        TapAndWait("offLineGoldPopup/Panel/closeButton", 1);
    }
    void PassInPlay(double hours) {
        Current<Clock>().ShiftCalendar(hours * kHour);
        // Shifting the calendar runs no game time, so the game needs this moment to notice the new
        // hour and update its buttons.
        game->Wait(1.5);
    }
    /// The name of the look of the pack button that is on the screen.
    static std::string OnOffer() {
        // Names of all active looks are joined, so two buttons at once give a string that matches
        // no single name, and no button gives an empty one.
        std::string names;
        for (const auto* pack : {&Ladder().starter, &Ladder().special}) {
            for (const Handle<Object>& look : pack->looks)
                names += look->IsActiveInHierarchy() ? look->name : "";
        }
        return names;
    }
    static OfferLadder& Ladder() { return *OfferLadder::Instance(); }

    // Too low a level for the membership offer.
    void SetUp() override { save.houseValue.value = 0; }
};

TEST_F(OfferLadderTest, GoesRungByRungAcrossRestarts) {
    save.offerCount = 0;
    save.gem.value = 50;
    Play();
    TapAndWait("boosterOfferPopup/Panel/closeButton");
    // The first pack is not yet there after 0.9 hours but is after 0.2 more, which puts its start
    // about an hour after the booster offer.
    ComeBackAfter(0.9);
    EXPECT_EQ(OnOffer(), "");

    // Each window ends while the game is closed, and a long break brings only one rung.
    std::vector<std::string> offers;
    for (const double hours : {0.2, 12.0, 72.0, 12.0, 12.0, 12.0, 12.0}) {
        ComeBackAfter(hours);
        offers.push_back(OnOffer());
    }
    // The break of 72 hours is the third entry and brings starterPack2 alone. The last entry is
    // empty because the ladder has ended, and its timer is cleared with it.
    EXPECT_THAT(offers, ElementsAre("starterPack0", "starterPack1", "starterPack2", "specialPack0",
                                    "specialPack1", "specialPack2", ""));
    EXPECT_EQ(Player().nextOfferTimer, "");
}

TEST_F(OfferLadderTest, TheBoosterOfferWaitsForGemsAndAFreeScreenAndBuyingItSkipsTwoRungs) {
    save.offerCount = 0;
    save.gem.value = 49;
    Play();
    TapAndWait("shopButton");
    // This makes 50 gems, enough for the offer, but the shop is still open and holds it back until
    // CloseShop.
    AddGems(1);
    game->Wait(2);
    EXPECT_FALSE(Shows("One-time offer"));
    CloseShop();
    TapAndWait("boosterOfferPopup/Panel/Prices/BuyButton");
    ExpectToOwn({0, {{"Booster_4.3", 1}}});

    PassInPlay(1);
    EXPECT_EQ(OnOffer(), "starterPack0");
    // The rung after that waits for the next start of the factory.
    PassInPlay(12);
    EXPECT_EQ(OnOffer(), "");

    std::vector<std::string> offers;
    for (const double hours : {0.1, 12.0, 12.0, 12.0}) {
        ComeBackAfter(hours);
        offers.push_back(OnOffer());
    }
    // Compared with the full ladder, starterPack2 and specialPack2 are missing: these are the two
    // rungs that the purchase skips.
    EXPECT_THAT(offers, ElementsAre("starterPack1", "specialPack0", "specialPack1", ""));
}

TEST_F(OfferLadderTest, AButtonCountsDownItsTwoHoursAcrossARestart) {
    PlayAfterRung(0);
    EXPECT_TRUE(Shows("01h:59m"));
    // Half an hour of the two is left, and the time spent closed has counted. The next half hour
    // ends the window and clears its timer.
    ComeBackAfter(1.5);
    EXPECT_TRUE(Shows("29m:"));
    PassInPlay(0.5);
    EXPECT_EQ(OnOffer(), "");
    EXPECT_EQ(Player().starterPackTimer, "");
}

class PackRungTest : public OfferLadderTest, public testing::WithParamInterface<int> {};

TEST_P(PackRungTest, SellsItsPack) {
    const int rung = GetParam();
    // Rungs 1 to 3 sell the starter pack and 4 to 6 the special one; the first of each three has
    // no discount. Rung 5 gives 5 % 3 = 2, so it is a discounted special pack.
    const bool isStarter = rung <= 3, isPlain = rung % 3 == 1;
    const std::string name = isStarter ? "starterPack" : "specialPack";
    PlayAfterRung(rung - 1);
    const Pack& plain = isStarter ? Packs().starterCard : Packs().specialCard;
    const Pack& discounted = isStarter ? Packs().starterOffer : Packs().specialOffer;

    TapAndWait(name + "Button");
    EXPECT_EQ(Shows("OFF"), !isPlain);
    ExpectToSell(name + "Popup/Panel/Prices/BuyButton", isPlain ? plain : discounted);
    EXPECT_FALSE(Shows("Buy now"));
    // Only a discounted purchase is marked as bought and takes the button away; after a plain one
    // a button is still on the screen.
    EXPECT_EQ(Player().offerBought[rung], !isPlain);
    EXPECT_EQ(OnOffer().empty(), !isPlain);
    if (rung == 3) {
        EXPECT_TRUE(Sent("Starter_Pack_70_off_Success_0"));
    }
    // Rung 3 would be next, but buying the discounted starter pack on rung 2 passes over it to the
    // special pack.
    if (rung == 2) {
        ComeBackAfter(12);
        EXPECT_EQ(OnOffer(), "specialPack0");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRung, PackRungTest, testing::Range(1, 7));

/// A pack on a schedule of its own, which the game itself does not start.
struct ScheduledPack {
    std::string name;
    // A member pointer, so that one set of tests can drive both packs; the two fields below serve
    // the same end.
    void (OfferLadder::*check)();
    std::string PlayerData::*nextWindow;
    int PlayerData::*showCount;
};

// GoogleTest finds this by its name and prints the pack's name in place of raw bytes.
void PrintTo(const ScheduledPack& pack, std::ostream* out) {
    *out << pack.name;
}

class PackScheduleTest : public OfferLadderTest, public testing::WithParamInterface<ScheduledPack> {
protected:
    void Check() {
        (Ladder().*GetParam().check)();
        game->Wait(1.5);
    }
    static std::string Look(int variant) { return GetParam().name + std::to_string(variant); }
    static int ShowCount() { return Player().*GetParam().showCount; }
    static double HoursToNext() { return SecondsLeft(Player().*GetParam().nextWindow) / kHour; }
};

TEST_P(PackScheduleTest, ShowsADiscountForFourHoursADayInTheVariantOfItsShowCount) {
    Play();
    Check();
    EXPECT_TRUE(Shows("03h:59m"));

    std::vector<std::string> offers{OnOffer()};
    // The running total is 3.9, 4.1, 23.9 and 24.1 hours, just before and after the window closes
    // at 4 and the next one opens at 24. The last four steps of a day each open one more window,
    // so six are counted in all.
    for (const double hours : {3.9, 0.2, 19.8, 0.2, 24.0, 24.0, 24.0, 24.0}) {
        PassInPlay(hours);
        offers.push_back(OnOffer());
    }
    // Beyond the end of the sequence its last variant holds.
    EXPECT_THAT(offers, ElementsAre(Look(1), Look(1), "", "", Look(2), Look(1), Look(2), Look(2), Look(2)));
    EXPECT_EQ(ShowCount(), 6);
}

TEST_P(PackScheduleTest, TakesUpWhereItWasAfterARestart) {
    Play();
    Check();

    // Three of the window's four hours have passed, and the next window is 24 - 3 = 21 hours off.
    // The second check must resume this window without counting another.
    ComeBackAfter(3);
    Check();
    EXPECT_EQ(OnOffer(), Look(1));
    EXPECT_TRUE(Shows("59m:"));
    EXPECT_EQ(ShowCount(), 1);
    EXPECT_NEAR(HoursToNext(), 21, 0.1);

    ComeBackAfter(2);
    Check();
    EXPECT_EQ(OnOffer(), "");
    EXPECT_EQ(ShowCount(), 1);
    EXPECT_NEAR(HoursToNext(), 19, 0.1);

    // Days away bring one window, not one for each day missed.
    ComeBackAfter(72);
    Check();
    EXPECT_EQ(OnOffer(), Look(2));
    EXPECT_EQ(ShowCount(), 2);
    // The next window is counted from this late return, not from the day on which the missed one
    // was due.
    EXPECT_NEAR(HoursToNext(), 24, 0.1);
}

TEST_P(PackScheduleTest, EndsWhenItsDiscountIsBought) {
    Play();
    Check();
    TapAndWait(GetParam().name + "Button");
    ExpectToSell(GetParam().name + "Popup/Panel/Prices/BuyButton",
                 GetParam().name == "starterPack" ? Packs().starterOffer : Packs().specialOffer);
    EXPECT_EQ(OnOffer(), "");

    // A whole day passes twice, once in play and once closed, and neither opens a new window, so
    // the count stays at 1.
    PassInPlay(24);
    EXPECT_EQ(OnOffer(), "");
    ComeBackAfter(24);
    Check();
    EXPECT_EQ(OnOffer(), "");
    EXPECT_EQ(ShowCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    EachPack, PackScheduleTest,
    testing::Values(ScheduledPack{"starterPack", &OfferLadder::CheckShowStarterPackButton,
                                  &PlayerData::nextStarterPackTimer, &PlayerData::starterPackShowCount},
                    ScheduledPack{"specialPack", &OfferLadder::CheckShowSpecialPackButton,
                                  &PlayerData::nextSpecialPackTimer, &PlayerData::specialPackShowCount}),
    [](const testing::TestParamInfo<ScheduledPack>& info) { return info.param.name; });

TEST_F(OfferLadderTest, AWindowShopperIsOfferedTheStarterPackOnEveryThirdVisit) {
    Play({1, 1, 1});
    Current<Preferences>().SetInt(preference::kBoughtBooster, 1);
    std::vector<int> offeredAt;
    for (int visit = 1; visit <= 7; ++visit) {
        TapAndWait("shopButton");
        CloseShop();
        if (!Shows("Buy now")) continue;
        offeredAt.push_back(visit);
        // The first popup is closed so that the next visit can reach the shop button. The one from
        // visit 7 stays open for the purchase below.
        if (offeredAt.size() == 1) TapAndWait("starterPackPopup/Panel/closeButton");
    }
    ASSERT_THAT(offeredAt, ElementsAre(4, 7));
    // Beyond the ladder's end there is no rung to mark.
    ExpectToSell("starterPackPopup/Panel/Prices/BuyButton", Packs().starterOffer);
    EXPECT_FALSE(IsCameraLocked());
}

}  // namespace
}  // namespace brevanta
