#include "tutorial/tutorial_dialogue.h"

#include <utility>

#include "tutorial/tutorial_manager.h"

namespace brevanta {
namespace {

// From the middle of the screen.
constexpr Vec2 kFigure{780, 540};
constexpr Vec2 kBubble{360, 300};
/// A figure at the top stands this far down, so that all of it shows.
constexpr float kTopFigureDrop = 400;

}  // namespace

void TutorialDialogue::Say(const Line& line) {
    const bool isRight = line.corner == Corner::BottomRight || line.corner == Corner::TopRight;
    const bool isTop = line.corner == Corner::TopLeft || line.corner == Corner::TopRight;
    const float side = isRight ? 1.f : -1.f;
    panel->SetActive(true);

    const Handle<TutorialEnableChracter>& figure = line.speaker == Speaker::Max ? max : lily;
    const Handle<TutorialEnableChracter>& other = line.speaker == Speaker::Max ? lily : max;
    other->SetEnabled(false);
    // The figure faces the middle of the screen, and the bubble stands on that side of it.
    figure->flipX = isRight;
    figure->vStart = {side * kFigure.x, isTop ? kFigure.y - kTopFigureDrop : -kFigure.y};
    figure->SetEnabled(false);
    figure->SetEnabled(true);
    bubble->SetLocalPosition({side * kBubble.x, isTop ? kBubble.y + 60 : -kBubble.y});
    if (Object* tail = bubble->Find("Tail")) {
        tail->SetAnchor({isRight ? 1.f : 0.f, 0.4f});
        tail->SetRotation(isRight ? 90.f : -90.f);
    }
    text->SetText(line.text);

    tapArea->SetActive(line.waitsForTap);
    StopRoutine(hiding_);
    if (line.hideAfter > 0) hiding_ = CallAfter(Seconds{line.hideAfter}, [this] { Hide(); });
    if (Object* tap = prompt->Owner().Find("TapContinue")) tap->SetActive(false);
    prompt->SetEnabled(false);
    prompt->Owner().SetActive(line.waitsForTap);
    prompt->SetEnabled(true);
}

void TutorialDialogue::Hide() {
    StopRoutine(hiding_);
    panel->SetActive(false);
    tapArea->SetActive(false);
}

void TutorialDialogue::TapToContinue() {
    Hide();
    if (const Handle<TutorialManager> manager = TutorialManager::Instance()) manager->NextStep(nullptr);
}

void TutorialDialogue::OnInstanceCreate() {}

std::function<void()> Says(TutorialDialogue::Line line) {
    return [line = std::move(line)] {
        if (const Handle<TutorialDialogue> dialogue = TutorialDialogue::Instance()) dialogue->Say(line);
    };
}

}  // namespace brevanta
