/*
 * Points the player to a step's target with a bobbing arrow, and repeats a drag with a hand.
 * Follow places the arrow or hides it, but only ShowArrowSoon and Reveal bring it up. Demonstrate
 * loops MoveHand, whose tween runs on the pointer itself, apart from the sequence that starts it.
 */
#include "tutorial/step_pointers.h"

#include <cmath>
#include <utility>

#include "engine/base/clock.h"
#include "tutorial/tutorial_masker.h"

namespace brevanta {
namespace {

constexpr float kArrowDelay = 0.5f;
constexpr float kHandMove = 1;

}  // namespace

void ArrowLook::SetFlipX(bool flip) {
    if (std::exchange(flipX, flip) != flip) Aim();
}

void ArrowLook::OnUpdate() {
    if (Owner().Parent()->Position() != vParent) Aim();
    fTimer += Current<Clock>().Delta();
    Owner().SetLocalPosition(
        Rotated(vAnchor + Vec2{0, std::sin(fTimer * speed) * range}, Owner().Rotation()));
}

void ArrowLook::Aim() {
    const Object& parent = *Owner().Parent();
    // The anchor lies one arrow height below vOffset before turning. OnUpdate turns it with the
    // arrow, so the distance to the target is the same at any angle.
    vAnchor = vOffset - Vec2{0, Owner().Size().y};
    const float angle = SignedAngle(parent.AnchoredPosition(), {0, 1});
    Owner().SetRotation(flipX ? angle + 360 : -angle);
    vParent = parent.Position();
}

void StepPointers::Hide() {
    // All three are stopped, or the delay would bring the arrow back, and the next loop or a move
    // under way would go on driving the hand.
    StopRoutine(arrowDelay_);
    pointerSequence.Stop();
    Current<Tweens>().Stop(*pointer);
    pointer->SetActive(false);
    arrow->SetActive(false);
}

StepPointers::Shown StepPointers::Conceal() {
    const Shown shown{.arrow = arrow->IsActive(), .hand = pointer->IsActive()};
    arrow->SetActive(false);
    pointer->SetActive(false);
    return shown;
}

void StepPointers::Reveal(Shown shown) {
    arrow->SetActive(shown.arrow);
    pointer->SetActive(shown.hand);
}

void StepPointers::ShowArrowSoon() {
    StopRoutine(arrowDelay_);
    arrowDelay_ = CallAfter(Seconds{kArrowDelay}, [this] { arrow->SetActive(true); });
}

void StepPointers::Demonstrate(const Step& step) {
    if (!step.transformDragFrom || !step.transformDragTo) return;
    pointerSequence.Stop();
    // With a dragInterval of 0 a loop lasts 2 seconds: the hand moves for 1 and is hidden for 1.
    pointerSequence = Tween::Sequence(*this)
                          .AppendCallback([this, from = step.transformDragFrom, to = step.transformDragTo] {
                              MoveHand(from, to);
                          })
                          .AppendInterval(kHandMove + step.dragInterval + 1)
                          .SetLoops(Tween::kEndless);
}

void StepPointers::Follow(const Step* step, Vec2 holePosition) {
    if (!step || step->isDrag || step->isNoMask) return arrow->SetActive(false);
    const auto& checkpoints = step->transformsToCheck;
    // An empty slot does not count, so the arrow stays on the hole until the checkpoint's object
    // is there.
    const bool marksCheckpoint = step->IsCheckpoint() && checkpoints.size() == 1 && checkpoints[0];
    arrow->SetAnchoredPosition(marksCheckpoint ? TutorialMasker::HoleCenter(*checkpoints[0]) +
                                                     step->followOffset * kPixelsPerUnit
                                               : holePosition);
    arrowLook->SetFlipX(step->isMarkFlipX);
}

void StepPointers::MoveHand(const Handle<Object>& from, const Handle<Object>& to) {
    if (!from || !to) return;
    pointer->SetActive(true);
    pointer->SetAnchoredPosition(TutorialMasker::HoleCenter(*from));
    Tween::AnchoredMove(*pointer, TutorialMasker::HoleCenter(*to), kHandMove).OnComplete([this] {
        pointer->SetActive(false);
    });
}

}  // namespace brevanta
