/*
 * Buys through the bank as a player would, by tapping tiles, and checks what is owned afterwards.
 * It also covers what surrounds a sale: the membership and its reward after a restart, the free
 * video, the count of visits without a purchase, and promo codes. Several cases rest on something
 * happening once only, so they repeat the same step and expect no second effect.
 */
#include <fstream>

#include "core/preference_keys.h"
#include "play/shop_test.h"
#include "shop/shop_popup.h"

namespace brevanta {
namespace {

class BankTest : public ShopTest {
protected:
    void OpenBank() {
        Play();
        TapAndWait("addGemButton");
    }
    void Redeem(std::string_view code) {
        TapAndWait("promoInput");
        game->Type(code);
        TapAndWait("promoCodePopup/Panel/confirmButton");
    }
};

TEST_F(BankTest, EveryPackGivesItsContentsAndACancelledOneNothing) {
    OpenBank();
    // The names must stand in the order of the gem packs, because the index advances with them.
    for (int index = 0; const std::string tile : {"pack1", "pack2", "pack3", "packMost", "packBest"}) {
        ExpectToSell(tile + "/BuyButton", Packs().gemPacks[index++]);
    }
    ExpectToSell("packStarter/BuyButton", Packs().starterCard);
    EXPECT_FALSE(Shows("Starter Pack"));
    ExpectToSell("packSpecial/BuyButton", Packs().specialCard);
    EXPECT_TRUE(Player().hasStarter && Player().hasSpecial);
    ExpectToSell("removeAds/BuyButton", {});
    EXPECT_EQ(Preference(preference::kAdsRemoved), 1);

    for (const std::string owned : {"packSpecial", "removeAds"}) {
        TapAndWait(owned + "/BuyButton");
        // What is already owned must not bring up the purchase question again.
        EXPECT_FALSE(Shows("nothing is charged")) << owned << " was sold twice";
    }
    CloseShop();
    EXPECT_FALSE(IsCameraLocked());
}

TEST_F(BankTest, TheMembershipsRewardIsPaidOnceEvenAcrossARestart) {
    OpenBank();
    TapAndWait("membership/BuyButton");
    EXPECT_TRUE(Shows("3 DAYS FREE, THEN $"));
    // The purchase itself adds no gems or cards; the reward is claimed from a panel after the
    // restart.
    ExpectToSell("membershipPanel/Panel/BuyButton", {});
    EXPECT_TRUE(Player().isSubscription);
    EXPECT_TRUE(Shows("Welcome, member!"));

    Restart();
    Arrive();
    TapAndWait("membershipRewardPanel/Panel/claimButton", 3);
    ExpectToOwn({500, {{"Booster_1.4", 2}, {"Booster_2.4", 2}, {"Booster_4.4", 2}}});
    EXPECT_FALSE(IsCameraLocked());
    Restart();
    Arrive();
    EXPECT_FALSE(Shows("Welcome, member!"));
}

TEST_F(BankTest, TheMembershipIsOfferedAfterABreakOnceADay) {
    Play({5});
    // The first return is offered the membership, the next an hour later is not, and 24 hours more
    // make it due again.
    for (const auto& [hoursAway, isOffered] : {std::pair{1, true}, {1, false}, {24, true}}) {
        game->Away(hoursAway * 3600);
        game->Wait(4);
        // The offer has to wait until the popup for offline gold is closed.
        EXPECT_FALSE(Shows("Weekly Membership"));
        TapAndWait("offLineGoldPopup/Panel/closeButton", 1);
        ASSERT_EQ(Shows("Weekly Membership"), isOffered);
        if (isOffered) TapAndWait("membershipPanel/Panel/closeButton");
    }
}

TEST_F(BankTest, TheVideoPaysFreeGems) {
    OpenBank();
    TapAndWait("packFree/BuyButton", 6);
    EXPECT_EQ(Player().gem.value, Packs().freeValue);
    TapAndWait("bankCongratulation/Panel/okButton");
}

TEST_F(BankTest, VisitsAreCountedUntilOneEndsInAPurchase) {
    Play();
    ShopPopup::Open(5);
    EXPECT_TRUE(ShopPopup::Instance()->IsViewBank);
    // Hidden at once, with no wait after opening, so this must not count as a visit.
    Controller().HideAllPopup();
    game->Wait(0.5);
    EXPECT_EQ(Preference(preference::kIdleBankVisits), 0) << "it was never seen";

    // Two visits without a purchase count 1 and 2. The third buys and sets -1, which the fourth
    // leaves alone.
    for (const int expected : {1, 2, -1, -1}) {
        const bool buys = Preference(preference::kIdleBankVisits) == 2;
        TapAndWait("shopButton");
        EXPECT_TRUE(Sent("Tab_Bank_Shop"));
        if (buys) ExpectToSell("packStarter/BuyButton", Packs().starterCard);
        CloseShop();
        EXPECT_EQ(Preference(preference::kIdleBankVisits), expected);
        std::ignore = game->Events();
    }
}

TEST_F(BankTest, APromoCodePaysOnceAndOnlyAsItIsWritten) {
    // The codes have to be in the file before the game starts.
    std::filesystem::create_directories(launch.folders.services);
    std::ofstream(launch.folders.services / "remote_settings.json")
        << R"({"PromoCode": "Gift,12.7,GEM;Gift,900,GEM;Cash,12.5,COIN"})";
    OpenBank();
    // "gift" fails on its case. "Gift" pays 12 of its 12.7, since gems are whole; neither the
    // repeat nor the second entry of 900 pays. "Cash" adds 12.5 coins and keeps the fraction.
    for (const std::string code : {"gift", "Gift", "Gift", "Cash"}) {
        TapAndWait("promoCodeButton");
        Redeem(code);
        // A popup still open after a code is closed here, so that the next round can tap the
        // button.
        if (Shows("Redeem")) TapAndWait("promoCodePopup/Panel/closeButton");
        EXPECT_EQ(Player().gem.value, code == "gift" ? 0 : 12);
    }
    EXPECT_EQ(Player().gold.value, 12.5);
}

TEST_F(BankTest, TheEleventhTapOnTheVersionAsksForACodeAndTheSampleCodeWorks) {
    Play();
    TapAndWait("settingButton");
    // In the second round the taps count from zero again, and the code used before pays nothing
    // more, so the gems stay at 50.
    for (int round = 0; round < 2; ++round) {
        for (int tap = 0; tap < 10; ++tap) game->Tap("hiddenPromoButton");
        ASSERT_FALSE(Shows("Redeem"));
        TapAndWait("hiddenPromoButton");
        Redeem("WELCOME");
        EXPECT_EQ(Player().gem.value, 50);
    }
}

}  // namespace
}  // namespace brevanta
