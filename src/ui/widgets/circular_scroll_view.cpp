/*
 * Turns a wheel of children by drags and taps, and brings one of them to the mark. The child
 * companions pass pointer events to the wheel: a drag turns it directly and pulls it back from its
 * ends, and the end of a drag or a tap leads to ScrollTo. That call spreads the children around
 * the selected one, raises its button's click and starts the turn. Drags and tweens move the same
 * wheel, so each stops or replaces the turn that is running.
 */
#include "ui/widgets/circular_scroll_view.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/base/clock.h"
#include "engine/base/run.h"
#include "engine/gfx/canvas.h"
#include "engine/widgets/button.h"

namespace brevanta {
namespace {

/// Degrees that the wheel turns for a degree of the pointer.
constexpr float kDragGain = 10;
constexpr float kElasticRate = 5;
constexpr float kFarthestSnap = 1000;
constexpr float kTurnSeconds = 0.4f;
constexpr float kSpreadSeconds = 0.2f;

// The result lies between -180 and 180, so a turn across zero stays short: from 10 to 350 it is
// -20, not 340.
float ShortestTurn(float from, float to) {
    return std::remainder(to - from, 360.f);
}

CircularScrollChild& CompanionOf(Object& child) {
    auto* companion = child.Get<CircularScrollChild>();
    return companion ? *companion : child.Add<CircularScrollChild>();
}

}  // namespace

Vec3 CircularScrollView::GetSignedEulerAngle(const glm::quat& q) {
    // Rounding can carry the sine just past 1, where asin would give NaN, hence the clamp.
    return {std::atan2(2 * (q.w * q.x + q.y * q.z), 1 - 2 * (q.x * q.x + q.y * q.y)),
            std::asin(std::clamp(2 * (q.w * q.y - q.z * q.x), -1.f, 1.f)),
            std::atan2(2 * (q.w * q.z + q.x * q.y), 1 - 2 * (q.y * q.y + q.z * q.z))};
}

// Must come before Scrolling, which turns the wheel by the difference from prevAngle. A turn still
// running would work against the pointer.
void CircularScrollView::StartScroll(const PointerEvent& eventData) {
    turn_.Stop();
    prevAngle = PointerAngle(eventData);
}

void CircularScrollView::Scrolling(const PointerEvent& eventData) {
    const float angle = PointerAngle(eventData);
    Owner().SetRotation(Owner().Rotation() + (angle - prevAngle) * kDragGain);
    prevAngle = angle;
    PullBackFromEnds();
}

void CircularScrollView::EndScroll(const PointerEvent& /*eventData*/) {
    if (!snapChild) return;
    int nearest = 0;
    float best = kFarthestSnap;
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        // vMark does not turn with the wheel, so the child's place is turned by the wheel's
        // rotation before the two are compared.
        const Vec2 point = Rotated(Owner().Child(i).LocalPosition(), Owner().WorldRotation());
        if (const float distance = glm::distance(point, vMark); distance < best) {
            best = distance;
            nearest = i;
        }
    }
    ScrollTo(nearest);
}

void CircularScrollView::ScrollTo(int index) {
    // The click is raised inside this call, so its listeners still read the former lastIndex.
    const float angle = RefreshChildsAndGetAngle(index);
    lastIndex = index;
    TurnTo(angle);
}

CircularScrollChild& CircularScrollView::AddChild(Object& child) {
    // Parented before the companion is added, because the companion looks for its wheel among its
    // parents.
    child.SetParent(&Owner());
    child.SetScale(1);
    CircularScrollChild& companion = CompanionOf(child);
    // Selecting again moves the newcomer to its place, and also raises the selected child's click
    // again. Before a first selection, -1 becomes 0 and the first child is selected.
    ScrollTo(std::max(lastIndex, 0));
    return companion;
}

void CircularScrollView::RefreshChilds() {
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        Object& child = Owner().Child(i);
        // A spread still running would carry the child away from the position set next.
        CompanionOf(child).move_.Stop();
        child.SetLocalPosition(PointAt(lastIndex == -1 ? ChildAngle(i, 0) : offsetAngle * i));
    }
    TurnTo(RestAngle());
}

float CircularScrollView::RefreshChildsAndGetAngle(int index) {
    float selectedAngle = 0;
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        Object& child = Owner().Child(i);
        const float angle = ChildAngle(i, index);
        if (i == index) {
            selectedAngle = angle;
            // The companion listens to this same click and would call ScrollTo again without end
            // if the flag were not set.
            IsInvoking = true;
            child.Require<Button>().onClick.Raise();
            IsInvoking = false;
        }
        Tween& move = CompanionOf(child).move_;
        move.Stop();
        move = Tween::LocalMove(child, PointAt(angle), kSpreadSeconds);
    }
    return RestAngle() - selectedAngle;
}

void CircularScrollView::OnStart() {
    radius = Owner().Size().x / 2;
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        CompanionOf(Owner().Child(i));
        Owner().Child(i).SetLocalPosition(PointAt(offsetAngle * i));
    }
    Owner().SetWorldRotation(RestAngle());
    vMark = PointAt(markAngle);
}

float CircularScrollView::PointerAngle(const PointerEvent& event) const {
    return std::abs(SignedAngle({0, 1}, event.position - LocalToScreen(Owner()).origin));
}

// The selected child moves on by selectedOffset steps and those after it by one whole step. With
// an offsetAngle of 20, a selectedOffset of 0.5 and child 2 selected, children 1, 2 and 3 stand at
// 20, 50 and 80. The first child stays at 0 when selected, and the others make half the room.
float CircularScrollView::ChildAngle(int child, int selected) const {
    float extraSteps = 0;
    if (child == selected && selected > 0) extraSteps = selectedOffset;
    if (child > selected) extraSteps = selected > 0 ? 1 : selectedOffset / 2;
    return offsetAngle * (child + extraSteps);
}

void CircularScrollView::PullBackFromEnds() {
    const glm::quat rotation = glm::angleAxis(glm::radians(Owner().WorldRotation()), Vec3{0, 0, 1});
    const float turn = glm::degrees(GetSignedEulerAngle(rotation).z);
    const float lowest = RestAngle() - offsetAngle * Owner().ChildCount();
    if (turn <= RestAngle() && turn >= lowest) return;

    // The pull is a share of the way back, so it weakens near the end. At 10 degrees past the
    // rest, with a factor of 1 and a frame of 0.02 seconds, the share is 0.1 and the wheel goes
    // back one degree.
    const float pull = Clamp01(Current<Clock>().Delta() * elasticFactor * kElasticRate);
    Owner().SetWorldRotation(turn + ShortestTurn(turn, turn > RestAngle() ? RestAngle() : lowest) * pull);
}

void CircularScrollView::TurnTo(float angle) {
    turn_.Stop();
    const float way = ShortestTurn(Owner().WorldRotation(), angle);
    // The target is the present rotation plus the way, so it may pass 360: from 350 to 10 the
    // tween runs to 370 rather than back through 180.
    turn_ = Tween::Rotate(Owner(), Owner().Rotation() + way, kTurnSeconds);
}

void CircularScrollChild::OnBeginDrag(const PointerEvent& event) {
    isDragged_ = true;
    circularScrollView->StartScroll(event);
}

void CircularScrollChild::OnDrag(const PointerEvent& event) {
    circularScrollView->Scrolling(event);
}

void CircularScrollChild::OnEndDrag(const PointerEvent& event) {
    isDragged_ = false;
    circularScrollView->EndScroll(event);
}

void CircularScrollChild::OnStart() {
    circularScrollView = Owner().GetInParents<CircularScrollView>();
    Button* button = Owner().Get<Button>();
    if (!button) return;
    button->onClick.Add(*this, [this] {
        // A drag that ends over the child clicks it too, and is no tap.
        if (!circularScrollView->IsInvoking && !isDragged_) circularScrollView->ScrollTo(Owner());
    });
}

}  // namespace brevanta
