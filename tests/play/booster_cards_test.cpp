/*
 * Follows booster cards from the shop shelf into the player's list and on into use, by tapping or
 * dragging. Cards with the same id share one entry, and using one takes it from the stack. The
 * list ends in an entry that leads to the shop, which is why it shows up in the expected names.
 */
#include <gmock/gmock.h>

#include "core/record/time_text.h"
#include "factory/top_bar.h"
#include "play/shop_test.h"
#include "shop/booster_popup.h"
#include "shop/booster_shelf.h"
#include "shop/shop_popup.h"

namespace brevanta {
namespace {

using testing::ElementsAre;

class BoosterCardsTest : public ShopTest {
protected:
    void OpenWith(const std::vector<std::string>& ids) {
        Play({5});
        // Added before the list is opened.
        for (const std::string& id : ids) AddBoosterHave(id);
        TapAndWait("showBoosterButton");
    }
    static std::vector<std::string> Listed() {
        std::vector<std::string> names;
        for (const auto& card : BoosterPopup::Instance()->haveScrollRect->content->Children())
            names.push_back(card->name);
        return names;
    }
    static bool IsAsking() { return BoosterPopup::Instance()->directUsePopup->IsActive(); }
    // The id must be in the table, as the result is dereferenced unchecked.
    static const Booster& Row(std::string_view id) { return *Current<BoosterScriptable>().Find(id); }
};

TEST_F(BoosterCardsTest, ACardIsBoughtForGemsAndOneShortLeadsToTheBank) {
    OpenWith({});
    const Object& shelf = *ShopPopup::Instance()->shelf->boosterContent;
    EXPECT_TRUE(Row(shelf.Child(0).name).best);
    EXPECT_EQ(shelf.Find("Booster_3.1"), nullptr);
    EXPECT_THAT(Listed(), ElementsAre("shopItem"));

    const int price = Row("Booster_1.2").price;
    // One purchase leaves price - 1 gems, a single gem short of the second.
    Player().gem.value = 2 * price - 1;
    TapAndWait("Booster_1.2/BuyButton", 1);
    EXPECT_THAT(Listed(), ElementsAre("Booster_1.2", "shopItem"));
    EXPECT_TRUE(Sent("Buy_Booster_1_2"));

    TapAndWait("Booster_1.2/BuyButton");
    // The refused purchase changes neither gems nor cards; confirming then leads to the bank.
    ExpectToOwn({price - 1, {{"Booster_1.2", 1}}});
    TapAndWait("confirmShopPanel/Panel/confirmButton");
    EXPECT_TRUE(Shows("Starter Pack"));
}

TEST_F(BoosterCardsTest, CardsStackByIdAndASecondUseExtendsTheFirst) {
    OpenWith({"Booster_1.2", "Booster_4.1", "Booster_1.2", "Booster_1.2", "Booster_4.1"});
    EXPECT_THAT(Listed(), ElementsAre("Booster_1.2", "Booster_4.1", "shopItem"));
    EXPECT_TRUE(Shows("3 left") && Shows("2 left"));

    // A card can be used by tapping it or its button. Each way takes one, so 3 become 1, and both
    // uses run as a single boost of twice the time.
    for (const char* target : {"Content/Booster_1.2", "Booster_1.2/UseButton"}) {
        TapAndWait(target);
        TapAndWait("directUseButton");
    }
    EXPECT_EQ(Owned(), (Cards{{"Booster_1.2", 1}, {"Booster_4.1", 2}}));
    ASSERT_EQ(Player().usingBoosters.size(), 1u);
    // Allows for the seconds that pass while tapping.
    EXPECT_NEAR(SecondsLeft(Player().usingBoosters[0].timeRemaining), 2 * Row("Booster_1.2").time, 3);
    EXPECT_EQ(std::ranges::find(Player().achievements, "UseBoosterCard", &AchievementData::id)->count, 2);
}

TEST_F(BoosterCardsTest, OnlyADragOutOfTheListOffersToUseACard) {
    OpenWith({"Booster_2.1", "Booster_4.1"});
    const Vec2 outside{600, 500};
    // Dropped on another card, still inside the list, so nothing is asked.
    game->Drag("Content/Booster_2.1", "Content/Booster_4.1");
    game->Wait(1);
    EXPECT_FALSE(IsAsking());

    game->Drag("Content/Booster_2.1", outside);
    game->Wait(1);
    TapAndWait("directUsePopup/Panel/closeButton");
    EXPECT_THAT(Listed(), ElementsAre("Booster_2.1", "Booster_4.1", "shopItem"));

    game->Drag("Content/Booster_2.1", outside);
    game->Wait(1);
    TapAndWait("directUseButton");
    // Without this, a gold rate of zero would let the next comparison pass as 0 = 0.
    EXPECT_GT(Player().gold.value, 0);
    EXPECT_DOUBLE_EQ(Player().gold.value, Row("Booster_2.1").time * TopBar::GetCurrentGoldPerSec());
    // This card pays its gold at once, time multiplied by gold per second, and does not run as a
    // boost.
    EXPECT_TRUE(Player().usingBoosters.empty());
    EXPECT_THAT(Listed(), ElementsAre("Booster_4.1", "shopItem"));

    TapAndWait("Content/Booster_4.1");
    // Hides everything while the question is open; the question, the camera lock and the held card
    // must all be cleared.
    Controller().HideAllPopup();
    EXPECT_FALSE(IsAsking() || IsCameraLocked() || CameraPanning::INSTANCE()->isBoosterCardHeld());
}

}  // namespace
}  // namespace brevanta
