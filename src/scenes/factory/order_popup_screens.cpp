/*
 * Builds two popups for orders: one that offers more orders for a video or gems, and one that asks
 * for more time once an order has run out. The code makes the widgets, stores those that change
 * later in `ExtraOrders` or `OrderDeadline`, and binds the buttons to methods of that same object.
 * The first popup brings a congratulation along in `stage.dialogs`; the second carries its give-up
 * question inside its own root.
 */
#include "scenes/factory/order_popup_screens.h"

#include <fmt/core.h>

#include "engine/anim/authored_tween.h"
#include "orders/extra_orders.h"
#include "orders/order_deadline.h"
#include "ui/kit/kit.h"

namespace brevanta {
namespace {

using namespace kit;

// Fits the choices side by side: in the expired popup they stand 320 apart, which leaves 30
// between them, and the outer edges at 320 + 145 = 465 stay inside the panel's half width of 530.
constexpr Vec2 kChoiceSize{290, 120};

/// A fan of order papers in the sun.
void AddPapers(Object& panel, Vec2 at) {
    Object& fan = Box(panel, "Papers", {at});
    Sunburst(fan, {.size = {300, 300}});
    // From the outer pair inwards, so that the middle paper is added last. Place 2 lands at x 148
    // and y -36, turned by -24, while place 0 stays upright at the centre, which makes the arc.
    for (const float place : {-2.f, 2.f, -1.f, 1.f, 0.f}) {
        Picture(fan, "Paper", "orders/paper", {{place * 74, -place * place * 9}, {150, 150}})
            .Owner()
            .SetRotation(-place * 12);
    }
}

Button& AddVideoButton(Object& panel, std::string word, const Place& place) {
    const PriceButtonParts video =
        PriceButton(panel, "videoButton", std::move(word), "video", Tint::Blue, place);
    // The price is fixed, so callers get just the button, which they still have to bind.
    video.price.SetText("Free");
    return video.button;
}

/// A text that floats up and fades each time it is shown.
Text& AddFloatingText(Object& parent, std::string name, Vec2 at) {
    Text& text = Hidden(Caption(parent, std::move(name), "", {at, {200, 100}}, {84, kCenter, kGold}));
    // Each run first puts back the place and the colour, since the run before ended 110 higher and
    // faded out. `at` is captured by value, as the tween is built after this function has
    // returned.
    const auto rise = [at](Object& self) {
        Text& label = self.Require<Text>();
        self.SetAnchoredPosition(at);
        label.color = kGold;
        return Tween::Sequence(self)
            .Append(Tween::AnchoredMoveY(self, at.y + 110, 1))
            .Join(Tween::Fade(label, 0, 1).SetEase(Ease::InBack));
    };
    // The text starts hidden and the tween plays on enable, so activating the text is what starts
    // it. It has to be deactivated before it can play again.
    text.Owner().Add<AuthoredTween>("Float", rise, AuthoredTween::Plays::OnEnable);
    return text;
}

void AddCongratulation(const FactoryStage& stage, ExtraOrders& extraOrders) {
    const PopupParts frame = PopupFrame(stage.dialogs, "getmoreCongratulation", "New orders!", {680, 580});
    extraOrders.getmoreCongratulation = frame.root;
    AddPapers(frame.panel, {0, 80});
    extraOrders.getmoreCongratulationText =
        Caption(frame.panel, "getmoreCongratulationText", "", {{0, -64}, {300, 110}}, {92, kCenter, kGold});
    TextButton(frame.panel, "okButton", "Great!", Tint::Green, {{0, 100}, {280, 96}, kBottom})
        .onClick.Bind(extraOrders, &ExtraOrders::CloseCongratulation);
    frame.close.onClick.Bind(extraOrders, &ExtraOrders::CloseCongratulation);
}

Object& AddGiveUpQuestion(Object& parent, OrderDeadline& deadline) {
    const PopupParts ask = PopupFrame(parent, "giveUpPanel", "Give up?", {800, 560});
    Picture(ask.panel, "Icon", "orders/box_open", {{0, 116}, {170, 170}});
    Paragraph(ask.panel, "Question", "Without more time, the order and the pieces you have crafted are lost.",
              {{0, -26}, {660, 100}}, {34});
    Button& giveUp = TextButton(ask.panel, "confirmGiveUpButton", "Give up", Tint::Red,
                                {{-165, 110}, kChoiceSize, kBottom});
    Button& back =
        TextButton(ask.panel, "backButton", "Go back", Tint::Green, {{165, 110}, kChoiceSize, kBottom});
    // All three ways out hide the question; `giveUp` gets a second binding below that also ends
    // the order.
    for (Button* button : {&giveUp, &back, &ask.close})
        button->onClick.Bind(ask.root, &Object::SetActive, false);
    giveUp.onClick.Bind(deadline, &OrderDeadline::ExitOrder);
    return ask.root;
}

}  // namespace

void AddExtraOrdersPopup(const FactoryStage& stage, ExtraOrders& extraOrders) {
    const PopupParts frame = PopupFrame(stage.popups, "getmoreRandOrderPanel", "More orders", {880, 720});
    Object& panel = frame.panel;
    extraOrders.getmoreRandOrderPanel = frame.root;
    frame.close.onClick.Bind(extraOrders, &ExtraOrders::CloseGetmoreRandOrder);
    AddPapers(panel, {0, 168});

    // Its bright words need a dark ground.
    Image& board = Plate(panel, "Board", "round", {{0, -14}, {760, 132}});
    board.color = kInk;
    extraOrders.getmoreGetText =
        Paragraph(board.Owner(), "getmoreGetText", "", {.size = {720, 116}}, {36, kCenter, kPaper});
    extraOrders.getmoreHaveText =
        Label(panel, "getmoreHaveText", "", {{0, -124}, {760, 44}}, {30, kCenter, kSoftInk});

    AddVideoButton(panel, "Watch a video", {{-170, 116}, kChoiceSize, kBottom})
        .onClick.Bind(extraOrders, &ExtraOrders::GetRandOrderByAds);
    const PriceButtonParts gems =
        PriceButton(panel, "gemButton", "Get now", "gem", Tint::Green, {{170, 116}, kChoiceSize, kBottom});
    gems.button.onClick.Bind(extraOrders, &ExtraOrders::GetRandOrderByGem);
    // No price is written here; `ExtraOrders` gets the text so that it can do so.
    extraOrders.getmoreGemCostText = gems.price;
    extraOrders.getmoreByGemFx = AddFloatingText(panel, "getmoreByGemFx", {280, 110});
    AddCongratulation(stage, extraOrders);
}

void AddOrderExpiredPopup(const FactoryStage& stage, OrderDeadline& deadline) {
    const PopupParts frame = PopupFrame(stage.popups, "orderExpiredPanel", "Time is up!", {1060, 660});
    Object& panel = frame.panel;
    deadline.orderExpiredPanel = frame.root;
    // To leave without more time is to give the order up, which must not happen unawares.
    frame.close.onClick.Bind(AddGiveUpQuestion(frame.root, deadline), &Object::SetActive, true);

    deadline.customerImage = Avatar(panel, "customerImage", "", {{-320, 70}, {230, 230}});
    Bob(Picture(panel, "Hourglass", "orders/hourglass", {{-222, -24}, {120, 120}}).Owner());
    Object& speech = Plate(panel, "Speech", "bubble", {{160, 70}, {600, 240}}).Owner();
    Paragraph(speech, "Text", "I was hoping to have my furniture by now. Do you need a little more time?",
              {.size = {530, 200}}, {38});

    // Both offers share this text and the constant behind it, so a change of the extension shows
    // on both buttons; 600 seconds would read "+10 minutes".
    const std::string moreTime = fmt::format("+{} minutes", OrderDeadline::kExtensionSeconds / 60);
    // Calls `ExitOrder` at once; the question stands just behind the close button.
    TextButton(panel, "giveUpButton", "Give up", Tint::Red, {{-320, 124}, kChoiceSize, kBottom})
        .onClick.Bind(deadline, &OrderDeadline::ExitOrder);
    AddVideoButton(panel, moreTime, {{0, 124}, kChoiceSize, kBottom})
        .onClick.Bind(deadline, &OrderDeadline::ShowAdsForOrderTimer);
    const PriceButtonParts gems =
        PriceButton(panel, "gemButton", moreTime, "gem", Tint::Green, {{320, 124}, kChoiceSize, kBottom});
    gems.price.SetText(std::to_string(OrderDeadline::kExtensionGems));
    gems.button.onClick.Bind(deadline, &OrderDeadline::UseGemForOrderTimer);
}

}  // namespace brevanta
