/*
 * Calls the tutorial's hooks directly, conditions by their string keys and the rest as methods of
 * TutorialSupporter, and compares the outcome with orders, cards and pieces set up by hand. The
 * tests stand on step 51, which has no target of its own, so the tutorial leaves the scene to
 * them. In the factory that step comes from the save; the room's table has to be given one first.
 * Some conditions also act: the booster ones hand the current step a target when it has none.
 */
#include <functional>

#include "play/room_play_test.h"
#include "playtest/bot/hand.h"
#include "shop/booster_popup.h"
#include "shop/boosters.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_supporter.h"

namespace brevanta {
namespace {

/// The factory of a player whom the tutorial leaves free on a step without a target.
class TutorialHooksTest : public RoomPlayTest {
protected:
    static constexpr int kFreePlay = 51;

    // The step is put into the save here because the constructor runs before a test calls Play.
    TutorialHooksTest() { save.tutorialStep = kFreePlay; }

    static bool Holds(const char* condition) {
        // A missing key makes at throw, so a renamed condition fails the test.
        return TutorialSupporter::Instance()->conditions.at(condition)();
    }
    static Step& StepNow() { return *TutorialManager::Instance()->CURRENT_STEP(); }
};

TEST_F(TutorialHooksTest, TheOrderConditionsReadTheFirstOrderAgainstStoresAndStockInTheFactoryOnly) {
    Play();
    ASSERT_EQ(StepNow().step, kFreePlay);
    EXPECT_FALSE(Holds("IsOrder1AnyTaskHighlight"));
    EXPECT_FALSE(Holds("IsOrder1Finish"));

    // Wood counts from both places: 4 stored and 6 in stock cover a need of 10, while 4 + 5 = 9
    // falls one short. A finished piece completes its one-piece order and can no longer be
    // crafted.
    const struct {
        double wood, stored, inStock;
        bool isFinished, canCraft, isOrderFinished;
    } cases[] = {
        {10, 4, 6, false, true, false},
        {10, 4, 5, false, false, false},
        // A piece that needs nothing can always be made.
        {0, 0, 0, false, true, false},
        {10, 0, 0, true, false, true},
    };
    for (const auto& with : cases) {
        SCOPED_TRACE(testing::Message() << with.wood << " wood, " << with.stored << " + " << with.inStock);
        FactoryOrderData order;
        order.id = 1001;
        FactoryOrderTaskData& task = order.factoryOrderTaskDatas.emplace_back();
        task.materials[0] = with.wood;
        task.finished = with.isFinished;
        Player().factoryOrderDatas = {order};
        Player().machineStorage.materials[0] = with.stored;
        Player().material.materials[0] = with.inStock;
        EXPECT_EQ(Holds("IsOrder1AnyTaskHighlight"), with.canCraft);
        EXPECT_EQ(Holds("IsOrder1Finish"), with.isOrderFinished);
    }
    // Both conditions follow the same flag and must give opposite answers.
    for (const bool isViewOrder : {false, true}) {
        Player().isViewOrder = isViewOrder;
        EXPECT_EQ(Holds("IsViewOrder"), isViewOrder);
        EXPECT_EQ(Holds("IsViewRandOrder"), !isViewOrder);
    }
    Player().isViewOrder = false;

    // Out of the factory, neither order condition holds.
    const std::function<bool()> isOrderFinished =
        TutorialSupporter::Instance()->conditions.at("IsOrder1Finish");
    // Both functions are copied out while the factory is up, since Instance() may lead to another
    // supporter with another table once the room is loaded.
    const std::function<bool()> canCraft =
        TutorialSupporter::Instance()->conditions.at("IsOrder1AnyTaskHighlight");
    FactoryOrderData shipped = OrderFor(FirstRoom(), {1});
    // The added piece needs nothing and can therefore be made. That keeps canCraft true up to the
    // visit, so its false afterwards comes from the change of scene.
    shipped.factoryOrderTaskDatas.push_back({});
    Player().factoryOrderDatas = {shipped};
    ASSERT_TRUE(canCraft());
    Visit({shipped});
    EXPECT_FALSE(isOrderFinished());
    EXPECT_FALSE(canCraft());
}

TEST_F(TutorialHooksTest, TheBoosterConditionsPointTheStepAtTheirCardUntilItsQuestionShows) {
    Play();
    AddBoosterHave("Booster_4.2");
    AddBoosterHave("Booster_1.2");
    BoosterPopup& popup = *BoosterPopup::Instance();
    popup.ShowPopup(BoosterPopup::kOpening);
    game->Wait(1);
    TutorialManager& manager = *TutorialManager::Instance();

    const struct {
        const char* condition;
        Object* card;
    } cases[] = {
        {"IsBoosterConfirmShowed", &popup.GetTutorialFirstBooster()},
        {"IsBoosterConfirmShowedFor12", popup.GetTutorialBoosterByName("Booster_1.2")},
        {"IsBoosterConfirmShowedFor42", popup.GetTutorialBoosterByName("Booster_4.2")},
        // Cards of kind 3 are gone at load: the step keeps no target.
        {"IsBoosterConfirmShowedFor32", nullptr},
    };
    for (const auto& [condition, card] : cases) {
        SCOPED_TRACE(condition);
        // The conditions fill a target only where none is set, so both are cleared; otherwise the
        // card of the row before would remain.
        manager.SetCurrentStepTransform(nullptr);
        manager.SetCurrentStepTransformDragFrom(nullptr);
        // The answer is false because no question is open yet, but the call itself points both
        // targets of the step at the card.
        EXPECT_FALSE(Holds(condition));
        EXPECT_EQ(StepNow().transformToFollow.Get(), card);
        EXPECT_EQ(StepNow().transformDragFrom.Get(), card);
    }
    // A step that has its targets keeps them.
    EXPECT_FALSE(Holds("IsBoosterConfirmShowedFor42"));
    // The loop ended without a target, so the call for 42 just set the card of Booster_4.2, and
    // this one for 12 may not replace it.
    EXPECT_FALSE(Holds("IsBoosterConfirmShowedFor12"));
    EXPECT_EQ(StepNow().transformToFollow.Get(), popup.GetTutorialBoosterByName("Booster_4.2"));

    popup.ShowDirectUsePopup("Booster_1.2");
    EXPECT_TRUE(Holds("IsBoosterConfirmShowedFor12"));
    EXPECT_TRUE(Holds("IsBoosterConfirmShowed"));
}

}  // namespace
}  // namespace brevanta

namespace brevanta {
namespace {

/// A room with a step of its own, whose target is a piece, and the room's hooks at hand.
class RoomHooksTest : public TutorialHooksTest {
protected:
    // The order counts: Visit brings up the room, and only then does Instance() give the supporter
    // whose table is to be extended.
    void SetUp() override {
        Play();
        Visit({OrderFor(FirstRoom(), {1, 2})});
        // The room's own table has no free play: lend it the factory's.
        TutorialSupporter& supporter = *TutorialSupporter::Instance();
        supporter.steps.push_back(std::make_shared<Step>(
            Step{.step = kFreePlay, .restartStep = kFreePlay, .isWait = true, .isNoMask = true}));
        // Shows the step again now that the table has an entry for number 51.
        TutorialManager::Instance()->ShowCurrentStep();
        game->Wait(0.5);
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test goes on
        // from a wrong step.
        ASSERT_EQ(StepNow().step, kFreePlay);
        hooks = supporter;
    }
    Handle<TutorialSupporter> hooks;
};

TEST_F(RoomHooksTest, ThePlacementChecksMeasureTheTargetPieceFromItsSpot) {
    Item& piece = Piece(FirstRoom().RealId(1));
    TutorialManager& manager = *TutorialManager::Instance();
    manager.SetCurrentStepTransform(&piece.Owner());
    // The second miss is the square root of 0.09 + 0.1444 long, about 0.48, and still perfect,
    // while 0.51 is not. The last column belongs to the check called with 0.6 below, which admits
    // 0.51 and refuses 0.7.
    const struct {
        Vec2 miss;
        bool isPerfect;
        bool isWithinHalf;
    } cases[] = {{{0, 0}, true, true},
                 {{0.3f, -0.38f}, true, true},
                 {{0, 0.51f}, false, true},
                 {{0.7f, 0}, false, false}};
    for (const auto& [miss, isPerfect, isWithinHalf] : cases) {
        SCOPED_TRACE(testing::Message() << miss.x << ", " << miss.y);
        piece.Owner().SetPosition(piece.GetOriginPosition() + miss);
        EXPECT_EQ(Holds("IsPositionPerfect"), isPerfect);
        // The flag has to start at false, or a pass left from the row before could answer for this
        // one.
        manager.IsUntilCheckPass = false;
        hooks->TutorialCheckPositionPerfect(0.6);
        EXPECT_EQ(manager.IsUntilCheckPass, isWithinHalf);
    }

    // What is no piece is never in its place.
    manager.SetCurrentStepTransform(playtest::Hand::Find("orderClaimButton"));
    EXPECT_FALSE(Holds("IsPositionPerfect"));
    manager.IsUntilCheckPass = false;
    // Even a limit of 100 may not let the button pass: it is refused for what it is, not for its
    // distance.
    hooks->TutorialCheckPositionPerfect(100);
    EXPECT_FALSE(manager.IsUntilCheckPass);
}

TEST_F(RoomHooksTest, ThePiecesAndTheTrashPulseAndEndAtTheirOwnScale) {
    Object& picture = Scene().cards->decorContent->Child(0).Child(0);
    // A scale other than 1 tells a return to the picture's own size from a reset to 1.
    picture.SetScale(0.8f);
    std::vector<Object*> trash;
    for (TrashItem* item : Scene().room->GetAllInChildren<TrashItem>()) {
        if (item->Owner().IsActiveInHierarchy()) trash.push_back(&item->Owner());
    }
    // With no visible trash, front() below would be undefined and the closing loop would check
    // nothing.
    ASSERT_FALSE(trash.empty());

    hooks->DecorAndTrashNotice();
    // At 0.4 seconds the pulse is near its height, over 0.9 for the picture and over 1.1 for the
    // trash; by 1.9 it must be over.
    game->Wait(0.4);
    EXPECT_GT(picture.Scale().x, 0.9f);
    EXPECT_GT(trash.front()->Scale().x, 1.1f);
    game->Wait(1.5);
    EXPECT_FLOAT_EQ(picture.Scale().x, 0.8f);
    for (const Object* item : trash) EXPECT_FLOAT_EQ(item->Scale().x, 1) << item->name;
}

TEST_F(RoomHooksTest, TheWayToTheTownMapAlsoStartsInTheRoom) {
    hooks->GoToHouseMap();
    WaitForScene(scene::kHouseMap);
}

}  // namespace
}  // namespace brevanta
