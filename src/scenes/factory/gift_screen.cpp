/*
 * Builds the gift entry in the side column and the dialog in which the player picks a box. The
 * offer component, on the controller's object, takes the presses on the entry and on the dialog's
 * cross; the panel component, on the dialog's root, takes those on the boxes. Each box is built
 * twice in one spot, closed and opened, and its parts are handed to the panel.
 */
#include <fmt/core.h>

#include "factory/factory_scene_ui.h"
#include "scenes/factory/hud.h"
#include "scenes/factory/video_reward_screens.h"
#include "shop/rewards/gift_offer.h"
#include "shop/rewards/gift_select_panel.h"
#include "ui/kit/kit.h"

namespace brevanta {
namespace {

using namespace kit;

constexpr Vec2 kGiftCardSize{340, 450};
constexpr Place kGiftPriceTag{{0, 72}, {260, 88}, kBottom};

Button& AddClosedBox(GiftSelectPanel::Box& box, Object& spot, int number) {
    Button& button =
        Pressable(Plate(spot, fmt::format("gift{}Button", number), "card", {.size = kGiftCardSize}));
    Object& card = button.Owner();
    box.button = card;
    Object& picture =
        Picture(card, "Picture", fmt::format("shop/gift_{}", number), {{0, 50}, {280, 280}}).Owner();
    // The third value comes to 0.7, 0.8 and 0.9 for boxes 1, 2 and 3, so that they do not bob in
    // step.
    Bob(picture, {0, 14}, 0.6f + 0.1f * static_cast<float>(number));

    box.freeTag = Plate(card, "Free", "button_green", kGiftPriceTag).Owner();
    Caption(*box.freeTag, "Text", "Open", {{0, kAboveLip}, {200, 60}}, {40});
    box.videoTag = Plate(card, "Video", "button_purple", kGiftPriceTag).Owner();
    Picture(*box.videoTag, "Icon", IconPath("video"), {{-72, kAboveLip}, {56, 56}});
    Caption(*box.videoTag, "Text", "Watch", {{34, kAboveLip}, {140, 60}}, {40});
    return button;
}

void AddOpenBox(GiftSelectPanel::Box& box, Object& spot) {
    Object& card = PopIn(Plate(spot, "Contents", "card_good", {.size = kGiftCardSize}).Owner(), 0.7f);
    // Starts hidden, at the same size as the closed card. The picture and the texts that follow
    // start out empty.
    box.contents = Hidden(card);
    Sunburst(card, {{0, 70}, {290, 290}});
    box.picture = Picture(card, "Picture", "", {{0, 64}, {190, 190}});
    Bob(box.picture->Owner(), {0, 10}, 1);
    box.xNumber = Caption(box.picture->Owner(), "xNumber", "", {{-14, 16}, {110, 70}, kBottomRight}, {56});
    box.number = Caption(card, "Number", "", {{0, -106}, {290, 80}}, {64});
    box.title = Label(card, "Title", "", {{0, -170}, {290, 46}}, {34});
    Effect(card, "Sparkles", WhenShown(Sparkles(220)), {0, 64});
}

}  // namespace

void AddGiftPick(const FactoryStage& stage) {
    GiftOffer& offer = stage.controller.Owner().Add<GiftOffer>();
    stage.controller.giftOffer = offer;
    Button& entry = SideButton(stage.hud, "giftButton", "shop/gift_1", "Gift", hud::kGiftSlot);
    Picture(entry.Owner(), "Video", IconPath("video"), {{-8, -8}, {48, 48}, kTopRight});
    entry.onClick.Bind(offer, &GiftOffer::ShowAdsForGift);
    offer.giftButton = entry.Owner();

    const PopupParts frame = PopupFrame(stage.dialogs, "giftSelectPanel", "Pick a gift!", {1220, 700});
    frame.close.onClick.Bind(offer, &GiftOffer::CloseGiftSelectPanel);
    GiftSelectPanel& pick = frame.root.Add<GiftSelectPanel>();
    offer.giftSelectPanel = pick;
    pick.hintText = Label(frame.panel, "hintText", "", {{0, 226}, {1080, 56}}, {38});
    for (int i = 0; i < GiftSelectPanel::kBoxCount; ++i) {
        // Cards 340 wide stand 370 apart, which leaves 30 between them: i = 0, 1, 2 gives x =
        // -370, 0, 370.
        Object& spot = Box(frame.panel, fmt::format("Gift{}", i + 1), {{370 * (i - 1), -60}});
        // The panel gets an index from 0, while the names and drawings count from 1.
        AddClosedBox(pick.boxes[i], spot, i + 1).onClick.Bind(pick, &GiftSelectPanel::OpenGift, i);
        AddOpenBox(pick.boxes[i], spot);
    }
}

}  // namespace brevanta
