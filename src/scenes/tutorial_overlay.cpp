/*
 * Builds the two halves of the tutorial's display. The dialogue, with its figures and speech
 * bubble, goes on the overlay that is passed in. The dim, the hand and the arrow go on a separate
 * canvas that sorts below it, so speech stays readable over the darkened screen. TutorialManager
 * is added to that second canvas when everything else is in place.
 */
#include "scenes/tutorial_overlay.h"

#include "engine/gfx/canvas.h"
#include "engine/gfx/material.h"
#include "tutorial/tutorial_dialogue.h"
#include "tutorial/tutorial_manager.h"
#include "ui/kit/characters.h"
#include "ui/kit/kit.h"
#include "ui/overlay/popup_manager.h"

namespace brevanta {
namespace {

using namespace kit;

/// Under the overlay, so that the dialogue and the scene-change cover lie over the dim.
constexpr int kMaskSortOrder = PopupManager::kSortOrder - 10;
constexpr float kDialogueFigureScale = 0.55f;
constexpr Color kTapPrompt = Color::Hex(0x5fb7e5);

void AddPointers(Object& mask) {
    StepPointers& pointers = mask.Add<StepPointers>();
    pointers.pointer = Picture(mask, "Hand", IconPath("hand"), {.size = {140, 140}}).Owner();
    Object& arrow = Box(mask, "Arrow", {.size = {0, 0}});
    pointers.arrow = arrow;
    Image& look = Picture(arrow, "Look", IconPath("arrow_up"), {.size = {120, 120}});
    // ArrowLook sits on the inner picture and not on the arrow's box, so the box can be placed at
    // a target independently of what happens to the picture.
    pointers.arrowLook = look.Owner().Add<ArrowLook>();
    pointers.arrowLook->range = 14;
}

TutorialEnableChracter& AddFigure(Object& panel, const char* rig, const char* now_and_then) {
    Skeleton& figure = Character(panel, rig, "idle", {});
    figure.Owner().SetScale(kDialogueFigureScale);
    // The component has a box of its own beside the figure, so it can be reached and enabled while
    // the figure is inactive. Both start switched off.
    TutorialEnableChracter& look = Box(panel, std::string(rig) + "Figure").Add<TutorialEnableChracter>();
    look.character = figure;
    look.startAnimation = "talk";
    look.randomAnimation = now_and_then;
    look.idleAfter = 1.6f;
    look.SetEnabled(false);
    figure.Owner().SetActive(false);
    return look;
}

void AddDialogue(PopupManager& overlay) {
    Object& root = Layer(overlay.Owner(), "TutorialDialogue");
    TutorialDialogue& dialogue = root.Add<TutorialDialogue>();

    Object& tapArea = Hidden(Box(root, "TapArea", {.size = kScreenSize}));
    tapArea.Add<Image>().color = kClear;
    // The image is fully transparent and is there to receive taps anywhere on the screen. The area
    // is made before the panel, so it lies beneath the figures and the bubble.
    tapArea.Get<Image>()->catchesPointer = true;
    tapArea.Add<Button>().onClick.Bind(dialogue, &TutorialDialogue::TapToContinue);
    dialogue.tapArea = tapArea;

    Object& panel = Hidden(Box(root, "Panel", {.size = kScreenSize}));
    dialogue.panel = panel;
    dialogue.max = AddFigure(panel, "max", "point");
    dialogue.lily = AddFigure(panel, "lily", "cheer");
    Image& bubble = Bubble(panel, "Bubble", {.size = {500, 230}});
    dialogue.bubble = bubble.Owner();
    dialogue.text = Paragraph(bubble.Owner(), "Text", "", {{0, 22}, {450, 160}}, {32});
    Object& prompt = Box(bubble.Owner(), "Prompt", {{0, 30}, {400, 40}, kBottom});
    // The timer sits on the prompt's box, which is not hidden itself, while the label inside it
    // starts hidden.
    dialogue.prompt = prompt.Add<EnableAfter>();
    dialogue.prompt->timer = 1.2f;
    Hidden(Label(prompt, "TapContinue", "Tap to continue", {.size = {400, 40}}, {26, kCenter, kTapPrompt}));
}

}  // namespace

void AddTutorial(PopupManager& overlay, int tutorialMaxStep) {
    AddDialogue(overlay);

    Object& mask = Object::Create("Tutorial");
    mask.Add<Canvas>(Canvas::Mode::Overlay, kMaskSortOrder);
    Image& dim = mask.Add<Image>();
    dim.catchesPointer = true;
    // A material made for this image alone, so values set on it for the mask do not reach other
    // images.
    dim.material = std::make_shared<Material>("tutorial_mask");
    mask.Add<TutorialMasker>();
    AddPointers(mask);
    mask.Add<TutorialManager>().tutorialMaxStep = tutorialMaxStep;
}

}  // namespace brevanta
