/*
 * Builds the level-up dialog and gives the controller its popup component. The component holds the
 * two texts that change, the level on the star and the gems of the reward, and both start empty.
 * The rest is fixed decoration.
 */
#include "scenes/factory/level_up_screen.h"

#include "factory/factory_scene_ui.h"
#include "factory/level_up_popup.h"
#include "ui/kit/kit.h"

namespace brevanta {

using namespace kit;

void AddLevelUpPopup(const FactoryStage& stage) {
    const PopupParts frame = PopupFrame(stage.dialogs, "levelUpPopup", "Level up!", {720, 740});
    Object& panel = frame.panel;
    LevelUpPopup& popup = frame.root.Add<LevelUpPopup>();
    stage.controller.levelUpPopup = popup;

    Sunburst(panel, {{0, 130}, {400, 400}});
    Object& star = Pulse(Picture(panel, "Star", "factory/level_star", {{0, 146}}).Owner(), 1.06f);
    // A child of the star, so it pulses along with it.
    popup.levelText = Caption(star, "levelText", "", {{0, 2}, {140, 110}}, {88});
    Label(panel, "Message", "Your factory is growing!", {{0, -50}, {600, 48}}, {36});

    Object& reward = Plate(panel, "Reward", "card", {{0, -142}, {320, 104}}).Owner();
    Picture(reward, "Icon", IconPath("gems"), {{-76, 6}, {112, 112}});
    popup.gemText = Label(reward, "gemText", "", {{64, 2}, {150, 80}}, {60});

    Button& claim = TextButton(panel, "claimButton", "Collect", Tint::Green, {{0, 100}, {340, 104}, kBottom});
    // The cross is bound to the same method as Collect, so both ways out of the dialog end alike.
    for (Button* button : {&claim, &frame.close}) button->onClick.Bind(popup, &LevelUpPopup::ClosePopup);

    Character(panel, "max", "cheer", {{-500, 0}, {}, kBottom});
    Character(panel, "lily", "cheer", {{500, 0}, {}, kBottom});
    Effect(panel, "Confetti", WhenShown(Confetti()), {0, 140});
}

}  // namespace brevanta
