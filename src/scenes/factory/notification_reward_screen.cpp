/*
 * Builds the dialog that presents a free booster. The NotificationReward component sits on a layer
 * of its own with the panel as a child, so hiding the panel leaves the component active. Picture,
 * name and effect start empty for the component to fill, while both buttons lead to ClosePanel.
 */
#include "scenes/factory/goal_screens.h"
#include "shop/notification_reward.h"
#include "ui/kit/kit.h"

namespace brevanta {

using namespace kit;

void AddNotificationReward(const FactoryStage& stage) {
    Object& root = Layer(stage.dialogs, "NotificationReward");
    NotificationReward& reward = root.Add<NotificationReward>();
    const PopupParts frame = PopupFrame(root, "notificationRewardPanel", "Free booster!", {720, 720});
    Object& panel = frame.panel;
    // This keeps the frame's root, not the inner panel, so that switching it off takes the whole
    // popup away.
    reward.notificationRewardPanel = frame.root;

    Sunburst(panel, {{0, 120}, {400, 400}});
    reward.picture = Picture(panel, "picture", "", {{0, 124}, {210, 210}});
    Pulse(reward.picture->Owner(), 1.06f);
    reward.nameText = Label(panel, "nameText", "", {{0, -56}, {600, 60}}, {48});
    reward.effectText = Label(panel, "effectText", "", {{0, -110}, {600, 44}}, {32});
    Label(panel, "Hint", "It is waiting among your boosters.", {{0, -160}, {600, 40}},
          {26, kCenter, kSoftInk});

    Button& ok = TextButton(panel, "okButton", "Thanks!", Tint::Green, {{0, 100}, {340, 104}, kBottom});
    for (Button* button : {&ok, &frame.close}) button->onClick.Bind(reward, &NotificationReward::ClosePanel);

    Character(panel, "lily", "cheer", {{-500, 0}, {}, kBottom});
    Effect(panel, "Confetti", WhenShown(Confetti()), {0, 124});
}

}  // namespace brevanta
