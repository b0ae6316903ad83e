/*
 * Builds the two popups about a saved game and wires their buttons to one RestorePrompt. In the
 * question, both answers go to Choose, with false for keeping the present game and true for
 * loading the other. The red button of the second popup calls Confirm. Closing a popup, or going
 * back, just hides it and tells the prompt nothing.
 */
#include "online/cloud/restore_prompt.h"
#include "platform/stand_ins/test_cloud.h"
#include "scenes/factory/factory_scene.h"
#include "scenes/online/factory_online.h"
#include "ui/kit/kit.h"

namespace brevanta {
namespace {

using namespace kit;

// Answers sit at the bottom edge, 380 wide. At -210 and 210 they span -400 to -20 and 20 to 400,
// which leaves 40 between them.
constexpr Place AnswerAt(float x) {
    return {{x, 104}, {380, 104}, kBottom};
}

void AddQuestion(Object& parent, RestorePrompt& prompt) {
    const PopupParts frame = PopupFrame(parent, "restorePopup", "Saved game found", {1000, 700});
    Object& panel = frame.panel;
    prompt.restorePopup = frame.root;
    frame.close.onClick.Bind(frame.root, &Object::SetActive, false);

    Sunburst(panel, {{0, 158}, {270, 270}});
    Bob(Picture(panel, "Cloud", "online/cloud", {{0, 156}}).Owner(), {0, 10}, 1);
    // The notice is decided once, while the popup is built, so the cloud service must be chosen
    // before this runs.
    if (dynamic_cast<TestCloud*>(&Current<CloudService>())) {
        Label(panel, "Notice", "Test service", {{270, 100}, {220, 40}}, {26, kLeft, kSoftInk});
    }
    prompt.restorePopupText = Paragraph(panel, "restorePopupText", "", {{0, -70}, {880, 190}}, {40});
    TextButton(panel, "newButton", "Keep this one", Tint::Orange, AnswerAt(-210))
        .onClick.Bind(prompt, &RestorePrompt::Choose, false);
    TextButton(panel, "restoreButton", "Load it", Tint::Green, AnswerAt(210))
        .onClick.Bind(prompt, &RestorePrompt::Choose, true);
}

void AddConfirmation(Object& parent, RestorePrompt& prompt) {
    const PopupParts frame = PopupFrame(parent, "confirmRestorePopup", "Are you sure?", {920, 580});
    Object& panel = frame.panel;
    prompt.confirmRestorePopup = frame.root;
    frame.close.onClick.Bind(frame.root, &Object::SetActive, false);

    Pulse(Picture(panel, "Icon", IconPath("alert"), {{0, 132}, {130, 130}}).Owner(), 1.06f);
    prompt.confirmRestoreText = Paragraph(panel, "confirmRestoreText", "", {{0, -28}, {740, 130}}, {38});
    // Going back hides the confirmation alone; the question popup is left as it is.
    TextButton(panel, "backButton", "Go back", Tint::Blue, AnswerAt(-204))
        .onClick.Bind(frame.root, &Object::SetActive, false);
    TextButton(panel, "confirmRestoreButton", "Replace it", Tint::Red, AnswerAt(204))
        .onClick.Bind(prompt, &RestorePrompt::Confirm);
}

}  // namespace

void AddRestorePrompt(const FactoryStage& stage) {
    RestorePrompt& prompt = Object::Create("RestorePrompt").Add<RestorePrompt>();
    AddQuestion(stage.dialogs, prompt);
    AddConfirmation(stage.dialogs, prompt);
}

}  // namespace brevanta
