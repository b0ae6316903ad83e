/*
 * Plays deliveries in the customers' rooms, from placing pieces and picking up litter to the
 * receipt, the share popup and the photo. The fixture starts the factory first, because a visit
 * writes its orders into the live player record before it changes the scene. Pieces are dragged
 * from their cards by screen positions worked out from the room's camera. The outcome is read from
 * the bonus, the visible texts and the record, in places after a restart, to show what was saved.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/record/time_text.h"
#include "engine/base/tasks.h"
#include "engine/gfx/bitmap.h"
#include "engine/scene/world.h"
#include "play/room_play_test.h"
#include "room/delivery/receipt_popup.h"
#include "room/delivery/room_tasks.h"
#include "room/sharing/room_screen_shot.h"
#include "room/sharing/share_popup.h"
#include "shop/boosters.h"

namespace brevanta {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class RoomTest : public RoomPlayTest {
protected:
    RoomTest() { Play(); }

    // Each piece on its spot and each item of litter removed adds 5: three pieces and two items
    // give 25.
    static float Bonus() { return Scene().tasks->BonusPercent(); }

    void FinishARoom() {
        Visit({OrderFor(FirstRoom(), {1})});
        Place("Decor_1.1");
        Claim();
    }

    void TakePhoto() {
        game->Tap("screenShotBtn");
        game->Wait(0.1);
        // The photo is finished by background work, so that has to end before the next frames can
        // show its result.
        Current<Tasks>().WaitUntilIdle();
        game->Wait(0.5);
    }
};

TEST_F(RoomTest, ThreePiecesInPlaceAndTwoOfLitterPayAQuarterMoreOnce) {
    // A fixed time of 600 seconds makes the bonus predictable: a quarter more is 750, shown as
    // 12m:30s.
    Current<BoosterScriptable>().boosters.front() = {.id = "Booster_1.1", .time = 600};
    FactoryOrderData order = OrderFor(FirstRoom(), {1, 2, 3, 5});
    order.gem = 10;
    order.booster = "Booster_1.1";
    Visit({order});
    const PlayerData before = Player();

    // A miss of 0.9 still snaps to the spot, while the 1.1 further down does not; the last piece
    // stays where it was dropped.
    Place("Decor_1.1", {0.9f, 0});
    Place("Decor_1.2");
    Place("Decor_1.3");
    EXPECT_FALSE(Scene().orderClaimButton->IsInteractable());
    Place("Decor_1.5", {0, 1.1f});
    EXPECT_EQ(Piece("Decor_1.1").DistanceFromOrigin(), 0);
    EXPECT_NEAR(Piece("Decor_1.5").DistanceFromOrigin(), 1.1, 0.001);

    const std::vector<std::string> litter = Litter();
    ASSERT_EQ(litter.size(), 3u);
    const Vec2 first = PointAt(Piece(litter[0]).Owner().Position());
    game->Tap(first);
    // The second tap hits the place where the litter was and must not count again.
    game->Tap(first);
    game->Tap(litter[1]);

    game->Tap("orderClaimButton");
    game->Wait(0.5);
    // The bonus is a quarter: 1000 coins gain 250, and 1250 is shortened to 1.2K. For 10 gems the
    // extra 2.5 is cut to 2, which makes 12.
    for (const char* text :
         {"1K", "+250 (25.0%)", "1.2K", "+2 (25.0%)", "12", "10m", "+02m (25.0%)", "12m:30s"}) {
        EXPECT_TRUE(Shows(text)) << text;
    }
    game->Tap("getPaidButton");
    game->Tap("getPaidButton");
    // A third claim, past the button; the record below must still show one payment.
    Scene().ClaimOrder();
    EXPECT_THAT(game->Events(),
                IsSupersetOf({"Delivery_Order_Completed_001", "Delivery_Order_Completed_Map001_001_001"}));

    Restart();
    const PlayerData& after = Player();
    EXPECT_EQ(after.gold.value, before.gold.value + 1250);
    EXPECT_EQ(after.gem.value, before.gem.value + 12);
    ASSERT_EQ(after.haveBoosters.size(), before.haveBoosters.size() + 1);
    EXPECT_EQ(after.haveBoosters.back().dRemainingSeconds, 750);
    EXPECT_EQ(after.totalOrderFinish, 1);
    // The fourth piece lies off its spot, so the order counts as finished but not as perfect.
    EXPECT_EQ(after.totalPerfectOrder, 0);
    EXPECT_EQ(after.fameCount, 1);
    EXPECT_TRUE(after.factoryOrderDatas.empty());
}

TEST_F(RoomTest, EveryPieceAndAllLitterOfEveryRoomCanBeReached) {
    for (const RoomLayout& room : Current<RoomTable>().rooms) {
        std::set<std::string> tidied;
        // Visits go on until every piece has been ordered and every item of litter has been seen,
        // since one visit shows only part of them. `next` wraps round to fill the last order: in a
        // room of 8 pieces the ninth number is the first piece again.
        for (std::size_t next = 0, visit = 0; next < room.pieces.size() || tidied.size() < room.litter.size();
             ++visit) {
            ASSERT_LT(visit, 20u);
            std::vector<int> numbers;
            while (numbers.size() < kMostTasks)
                numbers.push_back(room.pieces[next++ % room.pieces.size()].number);
            Visit({OrderFor(room, numbers, static_cast<int>(visit % kThemeCount))});

            for (const int number : numbers) Place(room.RealId(number), {0.7f, 0});
            for (const std::string& name : Litter()) {
                game->Tap(name);
                tidied.insert(name);
            }
            ASSERT_EQ(Bonus(), 45) << room.name;
        }
    }
}

TEST_F(RoomTest, AMisplacedPieceLandsOnItsOutlineStaysInReachAndSnapsLater) {
    Visit({OrderFor(FirstRoom(), {1, 2})});
    // Neither zooms nor pans the room away from under the interface.
    game->Key(Key::J);
    game->Drag(PointAt(Piece("WindowFrame").GetOriginPosition()), Vec2{300, 600});
    Place("Decor_1.1", {-2, 3});
    const Vec2 outline = Scene().cards->uiDragOutline->Owner().Position();
    // The piece and its outline belong to different cameras, so they can only be compared as
    // screen points.
    EXPECT_LT(glm::distance(PointAt(Piece("Decor_1.1").Owner().Position()),
                            playtest::Flipped(Scene().cards->uiCamera->WorldToScreen(outline))),
              0.01);
    game->Drag("UI_Decor_1.2", Vec2{1910, 1070});
    // A piece dropped anywhere counts as placed, which allows the claim, but it earns no bonus.
    EXPECT_TRUE(Scene().orderClaimButton->IsInteractable());
    EXPECT_EQ(Bonus(), 0);

    game->Drag("Decor_1.1", AimFor("Decor_1.1"));
    // The piece let go near the corner is picked up here, nearer the middle, because it was moved
    // back within reach.
    game->Drag(Vec2{1600, 790}, AimFor("Decor_1.2"));
    EXPECT_EQ(Bonus(), 10);

    const Vec2 spot = PointAt(Piece("Decor_1.1").GetOriginPosition());
    game->Drag(spot, spot - Vec2{200, 200});
    // Once snapped, a piece no longer follows a drag.
    EXPECT_EQ(Piece("Decor_1.1").DistanceFromOrigin(), 0);

    // Opened twice, because the perfect order must be counted once however often the receipt is
    // shown.
    for (int time = 0; time < 2; ++time) {
        game->Tap("orderClaimButton");
        game->Wait(0.5);
        // Only the pieces' bar is full, and both videos are still offered.
        EXPECT_TRUE(Scene().receipt->adsBonusButton->IsActiveInHierarchy());
        EXPECT_TRUE(Scene().receipt->adsBonusTrashButton->IsActiveInHierarchy());
        game->Tap("backButton");
    }
    EXPECT_EQ(Player().totalPerfectOrder, 1);
    EXPECT_THAT(game->Events(), Contains("Decor_well_arrange_001"));
}

TEST_F(RoomTest, TheVideosFillTheBonusUpUnlessTheyAreCutShort) {
    Visit({OrderFor(FirstRoom(), {1, 2})});
    Place("Decor_1.1");
    Place("Decor_1.2", {2, 2});
    game->Tap(Litter()[0]);
    game->Tap("orderClaimButton");
    game->Wait(0.5);

    game->Tap("adsBonusButton");
    game->Wait(1);
    game->Tap("closeAdButton");
    game->Wait(2);
    // One piece and one item of litter make 10; the video closed early adds nothing.
    EXPECT_EQ(Bonus(), 10);

    for (const char* video : {"adsBonusButton", "adsBonusTrashButton"}) {
        game->Tap(video);
        game->Wait(6);
    }
    EXPECT_EQ(Piece("Decor_1.2").DistanceFromOrigin(), 0);
    EXPECT_TRUE(Shows("+250 (25.0%)"));
    EXPECT_TRUE(Shows("full bonus"));

    game->Tap("backButton");
    // The litter is still there to be tapped, but its share was already granted, so the bonus
    // stays at 25: 10 for two pieces and 15 for three items.
    game->Tap(Litter()[0]);
    EXPECT_EQ(Bonus(), 25);
}

TEST_F(RoomTest, ThereIsAlwaysAWayBackAndAnUnclaimedOrderIsKept) {
    const FactoryOrderData sound = OrderFor(FirstRoom(), {1, 2});
    FactoryOrderData roomless = sound;
    roomless.roomName = "Nowhere";
    // No order, an unknown room, an unknown piece, and one that can be finished; only the last
    // shows no message.
    const std::vector<FactoryOrderData> cases[] = {{}, {roomless}, {OrderFor(FirstRoom(), {1, 99})}, {sound}};
    for (const auto& orders : cases) {
        Visit(orders);
        EXPECT_EQ(Shows("cannot be finished"), &orders != &cases[3]);
        game->Tap("factoryButton");
        WaitForScene(scene::kFactory);
        game->Wait(1);
        EXPECT_EQ(Player().factoryOrderDatas.size(), orders.size());
    }
}

TEST_F(RoomTest, TheTimeInTheRoomIsHandedToTheFactory) {
    FinishARoom();
    Player().factoryOfflineTimer = TimeFromNow(-90);
    game->Tap("returnButton");
    game->Wait(0.5);
    // The timer was set 90 seconds back and half a second has passed since.
    EXPECT_NEAR(Player().roomOfflineTime, 90.5, 0.6);
    EXPECT_EQ(Player().factoryOfflineTimer, "");
    WaitForScene(scene::kFactory);
}

TEST_F(RoomTest, APostIsRewardedOnceAndACancelledOneIsNot) {
    FinishARoom();
    EXPECT_EQ(Scene().sharePopup->roomImage->sprite->size, kScreenSize);

    const int gems = Player().gem.value;
    TapAndWait("shareButton");
    EXPECT_TRUE(Shows("/?id=livingroom1"));
    TapAndWait("TestSocial/Panel/cancelButton");
    EXPECT_EQ(Player().gem.value, gems);
    EXPECT_THAT(game->Events(), IsSupersetOf({"Share_Button", "Share_livingroom1"}));

    // The second post is begun before the network has answered the first.
    TapAndWait("shareButton");
    game->Tap("postButton");
    TapAndWait("shareButton");
    TapAndWait("postButton");
    TapAndWait("shareButton");
    EXPECT_FALSE(Shows("Test social network"));
    // Two posts and one cancelled attempt bring 10 gems altogether.
    EXPECT_EQ(Player().gem.value, gems + 10);

    TapAndWait("inviteButton");
    TapAndWait("account1004");
    EXPECT_THAT(Player().invitedFriends, testing::ElementsAre("1004"));
}

TEST_F(RoomTest, APhotoIsKeptAndAFailureEndsTheWait) {
    FinishARoom();
    const std::filesystem::path capture = launch.folders.data / "room_screen.png";
    // A folder under the name of the capture file makes writing it fail; once it is removed, the
    // same steps succeed.
    std::filesystem::create_directory(capture);
    TakePhoto();
    EXPECT_TRUE(Shows("could not be saved"));
    game->Tap("confirmButton");

    std::filesystem::remove(capture);
    TakePhoto();
    EXPECT_TRUE(Shows("photo-1.png"));
    const auto photo = Bitmap::FromPng(ReadFile(launch.folders.data / "Photos" / "photo-1.png"));
    ASSERT_TRUE(photo);
    EXPECT_EQ(Vec2(photo->Width(), photo->Height()), kRoomSize);
    game->Tap("confirmButton");

    RoomScreenShot& shot = *Current<World>().FindFirst<RoomScreenShot>();
    shot.TakeScreenShot();
    game->Wait(0.1);
    EXPECT_EQ(shot.imageCapture->sprite->size, Vec2(480, 270));
}

}  // namespace
}  // namespace brevanta
