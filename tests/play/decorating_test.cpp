/*
 * Plays a visited room whose decorating panel was added by the fixture, and checks it with taps
 * and drags on named objects mixed with direct calls. A test prepares a stored piece, a flower
 * entry or a customer's figure, lets some game time pass where needed, then compares the panel,
 * the scene and the HUD with what it expects.
 */
#include "core/record/order_tables.h"
#include "engine/anim/tween.h"
#include "engine/gfx/bitmap.h"
#include "engine/scene/templates.h"
#include "play/room_play_test.h"
#include "room/items/furniture.h"
#include "room/room_hud.h"
#include "room/room_manager.h"
#include "scenes/room/decorating_screen.h"
#include "ui/kit/kit.h"

namespace brevanta {
namespace {

/// A room scene that has been given the decorating panel, which the game never opens.
class DecoratingTest : public RoomPlayTest {
protected:
    DecoratingTest() {
        Play();
        Visit({OrderFor(FirstRoom(), {1})});
        panel = AddDecoratingPanel(kit::Layer(Scene().Owner(), "Decorating"), *Scene().mainCamera,
                                   *Scene().cards->uiCamera);
        game->Wait(0.1);
    }

    Handle<DecoratingPanel> panel;
};

TEST_F(DecoratingTest, AStoredPieceIsCountedAndCanBeDraggedBackFromItsTab) {
    Object& stool = Scene().room->AddChild("Piece_1.1");
    stool.Add<SpriteRenderer>(Piece("Decor_1.4").itemSlotSprite);
    PieceItem& piece = stool.Add<PieceItem>();
    piece.itemSlotSprite = piece.GetSpriteRenderer().sprite;
    piece.isAvailable = true;
    // With a limit of one and this piece standing in the room there is no place left. Storing the
    // piece below frees that place again.
    RoomManager::Instance()->maxPieceInRoom = 1;
    EXPECT_FALSE(panel->CheckCanUsePiece());

    piece.isStored = true;
    stool.SetActive(false);
    // The piece is already marked as stored and switched off here, so the panel takes in a piece
    // that has left the room.
    panel->StoreDecorItem(piece);
    panel->AddPieceItemToList(piece);
    EXPECT_TRUE(panel->CheckCanUsePiece());
    EXPECT_EQ(panel->pieceNumberText->GetText(), "1");

    game->Tap("shopButton");
    EXPECT_TRUE(panel->decors.view->IsActive());
    EXPECT_FALSE(panel->decorTabNotice->IsActive());
    game->Tap("PiecesTab");
    EXPECT_FALSE(panel->decors.view->IsActive());
    // The drop is given 0.5 on x, yet the distance must come out as exactly 0, and the very object
    // that was stored must be active again.
    Place("Piece_1.1", {0.5f, 0});
    EXPECT_TRUE(stool.IsActive());
    EXPECT_EQ(piece.DistanceFromOrigin(), 0);
    EXPECT_FALSE(Scene().orderClaimButton->IsInteractable()) << "it is no part of the order";
}

TEST_F(DecoratingTest, AHighlightedEntryHopsUntilItIsClicked) {
    kit::TextButton(*panel->flowers.content, "UI_Flower_2", "Tulip", kit::Tint::Green, {.size = {150, 150}});
    // Entries are named with "UI_" before the name that is passed here. The test has added one for
    // Flower_2, so Piece_2 must start no tween.
    panel->ActiveUIItem("Piece_2");
    EXPECT_FALSE(Current<Tweens>().IsPlaying("MissionActiveItem"));

    panel->ActiveUIItem("Flower_2");
    game->Wait(1.2);
    EXPECT_TRUE(Current<Tweens>().IsPlaying("MissionActiveItem"));
    game->Tap("UI_Flower_2");
    EXPECT_FALSE(Current<Tweens>().IsPlaying("MissionActiveItem"));
}

TEST_F(DecoratingTest, TheCustomersFigureAndThePlayersPictureAppearOnlyWhenThereAreAny) {
    Current<Templates>().Define("Prefabs/Character/" + Current<CustomerDataScriptable>().AvatarOf(2)->name,
                                [](Object& figure) { figure.Add<Image>("customers/customer_2"); });
    // A figure was defined above for customer 2 alone, so three calls must leave one child and the
    // other two must end quietly.
    for (const int customer : {1, 2, 99}) panel->StartRoutine(panel->LoadCustomerPref(customer));
    game->Wait(0.1);
    EXPECT_EQ(panel->customerRoot->ChildCount(), 1);

    RoomHud& hud = *Scene().hud;
    const SpriteRef standard = hud.playerAvatarImage->sprite;
    const std::filesystem::path file = launch.folders.data / "player_avatar.png";
    Player().avatarUrl = "file://" + file.string();
    // The file does not exist yet, so the standard picture has to stay. Neither check waits after
    // StartRoutine, so the picture must be settled within that call.
    hud.StartRoutine(hud.GetAvatar());
    EXPECT_EQ(hud.playerAvatarImage->sprite, standard);
    WriteFile(file, Bitmap(8, 8, kWhite).ToPng());
    hud.StartRoutine(hud.GetAvatar());
    EXPECT_EQ(hud.playerAvatarImage->sprite->size, Vec2(8, 8));
}

}  // namespace
}  // namespace brevanta
