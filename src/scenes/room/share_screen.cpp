/*
 * Builds the popup that shows the finished room and, on a layer of its own, the popup for the
 * player's photo. AddSharePopup creates the SharePopup and RoomHud components first, because the
 * later builders store widgets in them and bind buttons to them. The two popups meet in the photo
 * button, which sits in the share popup's row but drives RoomScreenShot. Sharing runs in a circle:
 * the popup asks for a link to be shared, the social manager carries it out, and its event brings
 * the reward.
 */
#include "scenes/room/share_screen.h"

#include <fmt/core.h>

#include "online/social/fb_manager.h"
#include "room/room_hud.h"
#include "room/room_scene_ui.h"
#include "room/sharing/room_screen_shot.h"
#include "room/sharing/share_popup.h"
#include "ui/kit/kit.h"

namespace brevanta {
namespace {

using namespace kit;

constexpr float kPrintScale = 0.5f;
constexpr float kFigureScale = 0.78f;

// Fills fields of two components: the room, customer and texts belong to the share popup, while
// the player's avatar belongs to the hud.
void AddPrint(Object& panel, SharePopup& share, RoomHud& hud) {
    Object& print = Plate(panel, "Print", "bubble", {{0, 62}, {1020, 680}}).Owner();
    share.roomImage = Picture(print, "roomImage", IconPath("house"), {{0, 42}, kScreenSize});
    // The picture is laid out at full screen size and then scaled by half, so it keeps the
    // proportions of the screen.
    share.roomImage->Owner().SetScale(kPrintScale);

    share.customerImage =
        Avatar(print, "customerImage", "customers/player", {{96, 88}, {124, 124}, kBottomLeft});
    Pulse(Picture(print, "Heart", IconPath("heart"), {{156, 140}, {58, 58}, kBottomLeft}).Owner());
    share.thanksText = Label(print, "thanksText", "", {{400, 76}, {430, 48}, kBottomLeft}, {38, kLeft});
    share.roomTitleText =
        Label(print, "roomTitleText", "", {{400, 38}, {430, 34}, kBottomLeft}, {27, kLeft, kSoftInk});

    Label(print, "By", "Furnished by you", {{-240, 60}, {230, 34}, kBottomRight}, {26, kRight, kSoftInk});
    hud.playerAvatarImage =
        Avatar(print, "playerAvatarImage", "customers/player", {{-72, 60}, {72, 72}, kBottomRight});
}

Button& AddPhotoButton(Object& row) {
    Button& button = PlainButton(row, "screenShotBtn", Tint::Orange, {.size = {250, 108}});
    Picture(button.Owner(), "Icon", IconPath("camera"), {{56, kAboveLip}, {68, 68}, kLeft});
    Caption(button.Owner(), "Text", "Photo", {{38, kAboveLip}, {140, 56}}, {38});
    return button;
}

RoomScreenShot& AddPhotoPopup(const RoomStage& stage) {
    Object& holder = Layer(stage.popups, "RoomScreenShot");
    RoomScreenShot& shot = holder.Add<RoomScreenShot>();
    // Looked up before the holder gets its own canvas on the next line, so that the canvas found
    // is the one of the interface further up.
    shot.interfaceCanvas = holder.GetInParents<Canvas>();
    shot.contentCanas = holder.Add<Canvas>(Canvas::Mode::Camera, 1);

    const PopupParts frame = PopupFrame(holder, "screenShotCapturePopup", "Your photo", {1300, 960});
    shot.screenShotCapturePopup = frame.root;
    Object& print = Plate(frame.panel, "Print", "bubble", {{0, 92}, {1180, 614}}).Owner();
    shot.imageCapture = Picture(print, "imageCapture", "", {{0, 2}, {1132, 566}});
    shot.noticeText = Paragraph(frame.panel, "noticeText", "", {{0, -266}, {1180, 84}}, {28});
    // The cross and the Done button end the popup differently: the cross denies the photo and Done
    // confirms it.
    frame.close.onClick.Bind(shot, &RoomScreenShot::DenyTakeScreenShot);
    TextButton(frame.panel, "confirmButton", "Done", Tint::Green, {{0, 104}, {320, 104}, kBottom})
        .onClick.Bind(shot, &RoomScreenShot::ConfirmTakeScreenShot);
    return shot;
}

void ConnectSocialNetwork(SharePopup& share, RoomHud& hud) {
    const Handle<FBManager> social = FBManager::Instance();
    // Without a social manager nothing is bound here, and the popup is still built in full.
    if (!social) return;
    share.onShareWanted.Bind([social](const std::string& link) { social->Share(link); });
    // The reward hangs on the manager's event and not on the tap, so asking for a share does not
    // pay by itself.
    social->shared.Add(share, [&share] { share.RewardShare(); });
    social->pictureArrived.Add(hud,
                               [&hud](SpriteRef picture) { hud.UpdatePlayerAvatar(std::move(picture)); });
}

}  // namespace

void AddSharePopup(const RoomStage& stage) {
    Object& holder = Layer(stage.popups, "sharePopup");
    const PopupParts frame = PopupFrame(holder, "Popup", "Delivered!", {1200, 970});
    SharePopup& share = holder.Add<SharePopup>();
    stage.controller.sharePopup = share;
    stage.controller.hud = holder.Add<RoomHud>();
    share.popup = frame.root;
    // Dereferences the controller's hud, which therefore has to be set above.
    AddPrint(frame.panel, share, *stage.controller.hud);
    Character(frame.panel, "max", "cheer", {{-170, 10}, {}, kBottomLeft}).Owner().SetScale(kFigureScale);
    Character(frame.panel, "lily", "cheer", {{170, 10}, {}, kBottomRight}).Owner().SetScale(kFigureScale);

    // The buttons give only a size and the row lines them up. Their widths of 250, 250, 108 and
    // 430 with three gaps of 20 make 1098 of the row's 1100, so a wider button or a longer gap
    // needs a wider row.
    Object& row = Row(frame.panel, "Buttons", {{0, 116}, {1100, 108}, kBottom}, 20);
    RoomScreenShot& shot = AddPhotoPopup(stage);
    Button& photo = AddPhotoButton(row);
    // The photo popup and its button need each other: the popup keeps the button's object, and the
    // button calls the popup. So both are made first and joined here.
    shot.screenShotBtn = photo.Owner();
    photo.onClick.Bind(shot, &RoomScreenShot::RoomCapture);

    const PriceButtonParts post =
        PriceButton(row, "shareButton", "Share", "gem", Tint::Blue, {.size = {250, 108}});
    // The label is made from the popup's own constant, so a change of kShareGems shows here too; a
    // value of 5 would read "+5".
    post.price.SetText(fmt::format("+{}", SharePopup::kShareGems));
    share.shareButton = post.button;
    post.button.onClick.Bind(share, &SharePopup::ShareToFB);
    IconButton(row, "inviteButton", "friends", Tint::Purple, {.size = {108, 108}}, "Invite")
        .onClick.Bind(*stage.controller.hud, &RoomHud::InviteFriend2);
    ConnectSocialNetwork(share, *stage.controller.hud);

    Button& back = TextButton(row, "returnButton", "Back to the factory", Tint::Green, {.size = {430, 108}});
    // Leaving by the row's button and by the cross takes the same path.
    for (Button* button : {&back, &frame.close}) button->onClick.Bind(share, &SharePopup::CloseSharePopup);
}

}  // namespace brevanta
