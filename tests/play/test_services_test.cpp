/*
 * Opens a video advertisement and the store as the game would, and counts in one fixture field how
 * often the reward callbacks run. Both tests put the refusing ways first, so the expected count
 * stays 0 until the last pass brings it to 1.
 */
#include "core/scene_names.h"
#include "core/service_center.h"
#include "play/play_test.h"
#include "shop/my_money.h"
#include "shop/purchaser.h"

namespace brevanta {
namespace {

class TestServices : public PlayTest {
protected:
    TestServices() {
        StartFrom(R"({"tutorialStep": 1000})");
        WaitForScene(scene::kFactory);
        game->Wait(3);
    }

    int rewards = 0;
};

TEST_F(TestServices, AVideoPaysWhenWatchedAndNotWhenClosed) {
    for (const bool isClosedEarly : {true, false}) {
        MyMoney::Instance()->ShowVideoReward([this] { ++rewards; }, {}, "free_gem");
        game->Wait(1.5);
        EXPECT_TRUE(Shows("This is a test service"));
        if (isClosedEarly) game->Tap("closeAdButton");
        // An unclosed video has 1.5 + 4 = 5.5 seconds in all to run out and clear its text from
        // the screen.
        game->Wait(4);
        EXPECT_FALSE(Shows("This is a test service"));
        EXPECT_EQ(rewards, isClosedEarly ? 0 : 1);
    }
}

TEST_F(TestServices, TheStoreSellsOnlyOnBuy) {
    Purchaser::Instance()->SetGrant(Purchaser::kProductIDPack1, *ServiceCenter::Instance(),
                                    [this] { ++rewards; });
    // The order matters: with buyButton earlier, rewards would already be 1 where 0 is expected.
    for (const std::string button : {"closeButton", "cancelButton", "buyButton"}) {
        Purchaser::Instance()->purchase(Purchaser::kProductIDPack1);
        game->Wait(0.5);
        EXPECT_TRUE(Shows("nothing is charged"));
        game->Tap("TestStore/Panel/" + button);
        game->Wait(0.5);
        EXPECT_FALSE(Shows("nothing is charged"));
        EXPECT_EQ(rewards, button == "buyButton" ? 1 : 0);
    }
}

}  // namespace
}  // namespace brevanta
