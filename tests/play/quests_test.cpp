/*
 * Follows the quest line from showing a quest to paying for it, within one session and across a
 * restart. Progress comes from real play, such as a tapped purchase or machines left to produce,
 * and the rewards are read from the house value. Most checks look for a reward paid twice or for a
 * quest that should have been passed over.
 */
#include "shop/quests.h"

#include <gmock/gmock.h>

#include "orders/order_panel.h"
#include "orders/pickup_queue.h"
#include "play/factory_test.h"
#include "shop/quest_panel.h"

namespace brevanta {
namespace {

using enum Quest::QuestType;
using testing::AllOf;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class QuestsTest : public FactoryTest {
protected:
    /// Plays a line of the test's own, which starts as the tutorial starts it.
    void PlayLine(std::vector<Quest> line, PerMaterial<int> levels, double coins = 0) {
        Play(levels, coins);
        // The line is replaced while no card is shown; the call on the queue below is what starts
        // the quests, so the order matters.
        Current<QuestScriptable>().quests = std::move(line);
        EXPECT_FALSE(IsCardShown());
        Controller().orders->queue->CanGenerateOrder();
        game->Wait(1);
    }

    static bool IsCardShown() { return QuestPanel::Instance()->card->IsActive(); }
};

TEST_F(QuestsTest, AQuestIsPaidOnceAndTheLineSkipsMachinesThatAreBuilt) {
    // The machine bought for the first quest also meets the next two. They are skipped unpaid, so
    // the house value rises by 7 and not by 507 or more.
    PlayLine({{BuyMachine, "Build", 1, 7, 1},
              {BuyMachine, "Build again", 1, 500, 1},
              {BuyMachine, "And again", 1, 500, 1},
              {CollectMaterial, "Produce _ of _", 1'000'000, 500, 1}},
             {}, 20);
    EXPECT_TRUE(Sent("Quest_1_showed"));
    EXPECT_TRUE(Shows("0/1"));

    TapAndWait("BuyMachine1");
    game->Tap("newMachineConfirmButton");
    const double before = Player().houseValue.value;
    game->Wait(3);
    EXPECT_EQ(Player().houseValue.value, before + 7);
    EXPECT_FALSE(IsCardShown());

    game->Wait(2);
    EXPECT_TRUE(Shows("Produce 1000000 of 1000000"));
    EXPECT_THAT(game->Events(), AllOf(IsSupersetOf({"Quest_1_completed", "Quest_4_showed"}),
                                      Not(Contains("Quest_2_showed"))));
    game->Wait(20);
    EXPECT_GT(Player().questData.count, 0);
    EXPECT_TRUE(Shows(std::to_string(Player().questData.count) + "/1000000"));
    EXPECT_EQ(Player().houseValue.value, before + 7);
}

TEST_F(QuestsTest, TheLastQuestIsPaidOnceWhateverIsCountedAfterIt) {
    PlayLine({{CollectMaterial, "Produce _", 1, 9, 1}}, {1});
    // The goal is a single item, so counting goes on long after it is met; a second payment would
    // make 18.
    game->Wait(60);
    EXPECT_EQ(Player().houseValue.value, 9);
    // One past the only quest, which has index 0.
    EXPECT_EQ(Player().questData.id, 1);
    EXPECT_FALSE(IsCardShown());
}

TEST_F(QuestsTest, ARestartPaysACompleteQuestAndDoesNotPayAPaidOne) {
    save.questData.id = 0;
    // A count that meets the goal with the reward not yet paid, as a save may hold it.
    save.questData.count = 1'000'000;
    Play();
    const int reward = Current<QuestScriptable>().quests[0].reward;
    ASSERT_TRUE(Player().questData.rewarded);
    EXPECT_EQ(Player().houseValue.value, reward);

    Restart();
    Arrive();
    EXPECT_TRUE(Shows(Current<QuestScriptable>().quests[1].Goal()));
    EXPECT_EQ(Player().questData.count, 0);
    EXPECT_EQ(Player().houseValue.value, reward);
}

}  // namespace
}  // namespace brevanta
