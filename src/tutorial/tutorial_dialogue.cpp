#include "tutorial/tutorial_dialogue.h"

#include <algorithm>
#include <utility>

#include "tutorial/tutorial_manager.h"

namespace brevanta {
namespace {

// From the middle of the screen.
constexpr Vec2 kFigure{780, 540};
/// The bubble's edge beside the figure, and its edge towards the figure's feet (below it at the bottom, above
/// it at the top). It grows from there towards the middle of the screen, as far as its lines need.
constexpr float kBubbleInnerEdge = 610;
constexpr float kBubbleBottomEdge = 480, kBubbleTopEdge = 475;
/// How far above that edge the tail points, at the speaker's mouth.
constexpr float kTailHeight = 150;
/// The widest a line runs, and the paper around the lines.
constexpr float kLineWidth = 450;
constexpr Vec2 kBubblePadding{28, 34};
/// Below the lines, for the prompt of a line that waits for a tap.
constexpr float kPromptRoom = 52;
constexpr Vec2 kSmallestBubble{300, 130};
/// A figure at the top stands this far down, so that all of it shows.
constexpr float kTopFigureDrop = 400;

/// Just large enough for the lines, so that a short line does not hide what lies around it.
Vec2 BubbleSize(const Text& text, std::string_view line, bool waitsForTap) {
    const Rect room{{-kLineWidth / 2, -1000}, {kLineWidth / 2, 1000}};
    const Vec2 lines = LayOutText(line, text.style, room).bounds.Size();
    const Vec2 size = lines + 2.f * kBubblePadding + Vec2(0, waitsForTap ? kPromptRoom : 0);
    return glm::max(size, kSmallestBubble);
}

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
    const Vec2 size = BubbleSize(*text, line.text, line.waitsForTap);
    const float middleY = isTop ? kBubbleTopEdge - size.y / 2 : -kBubbleBottomEdge + size.y / 2;
    bubble->SetSize(size);
    bubble->SetLocalPosition({side * (kBubbleInnerEdge - size.x / 2), middleY});
    if (Object* tail = bubble->Find("Tail")) {
        const float tailAt = isTop ? 1.f - kTailHeight / size.y : kTailHeight / size.y;
        tail->SetAnchor({isRight ? 1.f : 0.f, std::clamp(tailAt, 0.25f, 0.75f)});
        tail->SetRotation(isRight ? 90.f : -90.f);
    }
    // The lines' box keeps half the padding, so that rounding never makes them shrink to fit.
    text->Owner().SetSize({kLineWidth, size.y - kBubblePadding.y - (line.waitsForTap ? kPromptRoom : 0)});
    text->Owner().SetLocalPosition({0, line.waitsForTap ? kPromptRoom / 2 : 0});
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
