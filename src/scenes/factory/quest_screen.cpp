/*
 * Builds the card of the current quest in the HUD and hands its widgets to `QuestPanel`. The card
 * starts hidden; the signal `onGenerationAllowed` of the order panel calls `ShowPopup`, so
 * `controller.orders` must be set before this runs. Texts are left blank for the panel to fill.
 */
#include "factory/factory_scene_ui.h"
#include "orders/order_panel.h"
#include "scenes/factory/goal_screens.h"
#include "scenes/factory/hud.h"
#include "shop/quest_panel.h"
#include "ui/kit/kit.h"

namespace brevanta {

using namespace kit;

namespace {

// No play mode is given, unlike a tween meant to start on enable. The strength is copied into the
// lambda, which outlives this call.
AuthoredTween& AddPunch(Object& object, Vec2 strength) {
    return object.Add<AuthoredTween>(
        "Progress", [strength](Object& self) { return Tween::PunchScale(self, strength, 0.35f, 2, 0.5f); });
}

}  // namespace

void AddQuestPanel(const FactoryStage& stage) {
    Object& root = Layer(stage.hud, "questPanel");
    QuestPanel& panel = root.Add<QuestPanel>();
    stage.controller.questPanel = panel;
    stage.controller.orders->onGenerationAllowed.Bind(panel, &QuestPanel::ShowPopup);

    Object& card = Hidden(Panel(root, "card", hud::kQuest).Owner());
    panel.card = card;
    panel.vStartOut = hud::kQuest.at;
    // The same height with x negated: a place at x -200 gives a start at 200, on the other side of
    // the anchor.
    panel.vStartIn = hud::kQuest.at * Vec2{-1, 1};

    panel.icon = Picture(card, "icon", "", {{60, 22}, {62, 62}, kLeft});
    panel.descriptionText =
        Paragraph(card, "descriptionText", "", {{246, 23}, {292, 64}, kLeft}, {25, kLeft});

    const BarParts bar = Bar(card, "progressBar", Tint::Blue, {{152, -30}, {244, 38}, kLeft});
    panel.progressBar = Drive<PowerBar2>(bar);
    panel.barFx = AddPunch(bar.root, {0.02f, 0.12f});
    panel.counterText = Caption(bar.root, "counterText", "", {.size = {224, 38}}, {kSmallestText});
    panel.counterFx = AddPunch(panel.counterText->Owner(), {0.15f, 0.15f});

    panel.rewardText = Amount(card, "rewardText", "star", {{-78, -30}, {114, 38}, kRight});
    // The icon is a sibling of the text that `Amount` returns, so it is found through their common
    // parent.
    panel.expFx = *panel.rewardText->Owner().Parent()->Find("Icon");

    Object& mark = Hidden(Tick(card, "completedMark"));
    Effect(mark, "Sparkles", WhenShown(Sparkles()));
    panel.completedMark = mark;
}

}  // namespace brevanta
