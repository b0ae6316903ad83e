/*
 * Scrolls by writing one axis of the content's anchored position. A drag sets the place from the
 * pointer's offset since the grab, so OnBeginDrag has to come first to record both. The late
 * update measures the speed while the drag lasts; afterwards the glide spends that speed or
 * springs back from beyond an end. The ends are worked out from the current sizes, so the content
 * may grow or shrink between frames.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clock.h"
#include "engine/gfx/canvas.h"
#include "engine/input/input.h"
#include "engine/widgets/layout.h"

namespace brevanta {
namespace {

constexpr float kPixelsPerNotch = 120;
/// The share of its speed that a glide keeps after a second.
constexpr float kSpeedKept = 0.1f;
constexpr float kSlowestGlide = 5;
constexpr float kSpringSeconds = 0.1f;
/// The speed at a release is that of about this much of the drag's end.
constexpr float kFlickSeconds = 0.08f;
/// How readily the content follows the pointer beyond an end, at first.
constexpr float kGive = 0.55f;
constexpr float kCloseEnough = 0.1f;
constexpr float kLeastThumbShare = 0.1f;

/// Grows ever more slowly, and never reaches `limit`.
float Resisted(float pull, float limit) {
    // A pull of 100 against a limit of 200 gives 100 * 0.55 * 200 / (55 + 200), about 43. The test
    // for zero avoids 0 / 0 when the limit is zero too.
    return pull == 0 ? 0 : pull * kGive * limit / (std::abs(pull) * kGive + limit);
}

}  // namespace

float ScrollView::Range::Clamp(float place) const {
    // On the horizontal axis the start is the higher place, and std::clamp needs its bounds in
    // order.
    return std::clamp(place, std::min(start, end), std::max(start, end));
}

float ScrollView::NormalizedPosition() const {
    const Range ends = Ends();
    return ends.start == ends.end ? 0 : Clamp01((Place() - ends.start) / (ends.end - ends.start));
}

void ScrollView::SetNormalizedPosition(float position) {
    LayoutRule::SettleAll();
    const Range ends = Ends();
    SetPlace(std::lerp(ends.start, ends.end, Clamp01(position)));
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    isDragging_ = true;
    isThumbHeld_ = thumb && event.hit && event.hit->IsInside(*thumb->Parent());
    lastPlace_ = placeAtGrab_ = Place();
    pointerAtGrab_ = PointerPlace(event);
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!isDragging_) return;
    const Range ends = Ends();
    const float moved = PointerPlace(event) - pointerAtGrab_;
    if (isThumbHeld_) {
        const float travel = thumb->Parent()->Size()[Axis()] * (1 - ThumbShare());
        // Travel is the part of the track that the thumb leaves free: with a track of 200 and a
        // share of 0.25 it is 150, and moving 75 scrolls half the range. The minus suits both
        // axes, as right leads to the end and up to the start, both at lower places.
        if (travel > 0) SetPlace(ends.Clamp(placeAtGrab_ - moved / travel * std::abs(ends.end - ends.start)));
        return;
    }
    const float wanted = placeAtGrab_ + moved;
    const float allowed = ends.Clamp(wanted);
    SetPlace(allowed + Resisted(wanted - allowed, ViewLength()));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    isDragging_ = false;
    if (event.isCancelled || isThumbHeld_) StopMovement();
}

void ScrollView::OnWheel(float notches) {
    if (isDragging_) return;
    // Turning the wheel up goes towards the start.
    const float towardsStart = direction == Direction::Horizontal ? 1 : -1;
    SetPlace(Ends().Clamp(Place() + towardsStart * notches * kPixelsPerNotch));
    StopMovement();
}

void ScrollView::OnEnable() {
    isDragging_ = false;
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    const float seconds = Current<Clock>().RealDelta();
    if (!content || seconds <= 0) return;
    // A child that passes its drag on may be destroyed before it can pass on the end.
    if (!Current<Input>().Primary().isHeld) isDragging_ = false;

    if (isDragging_) {
        // A frame of 0.02 seconds moves the speed a quarter of the way to the newest reading, and
        // one of 0.08 or more replaces it.
        velocity_ = std::lerp(velocity_, (Place() - lastPlace_) / seconds, Clamp01(seconds / kFlickSeconds));
    } else {
        Glide(seconds);
    }
    lastPlace_ = Place();
    if (thumb) ShowThumb();
}

void ScrollView::SetPlace(float place) {
    Vec2 position = content->AnchoredPosition();
    position[Axis()] = place;
    content->SetAnchoredPosition(position);
}

// Vertical, with pivot and anchors at 1, content 500 and view 200: rest is 0 and overflow 300, so
// the low edges meet at 300 and the high ones at 0, giving {0, 300}. Content that fits has no
// overflow, so both ends are the same place.
ScrollView::Range ScrollView::Ends() const {
    const int axis = Axis();
    const float pivot = content->Pivot()[axis];
    const float anchor = std::lerp(content->AnchorMin()[axis], content->AnchorMax()[axis], pivot);
    const float overflow = std::max(0.f, ContentLength() - ViewLength());
    const float rest = (pivot - anchor) * ViewLength();
    const float lowEdgesMeet = rest + pivot * overflow;
    const float highEdgesMeet = lowEdgesMeet - overflow;
    return axis == 0 ? Range{lowEdgesMeet, highEdgesMeet} : Range{highEdgesMeet, lowEdgesMeet};
}

float ScrollView::PointerPlace(const PointerEvent& event) const {
    // Measured in the parent's space, because the content's own space moves with the drag.
    return LocalToScreen(*content->Parent()).Inverse().Point(event.position)[Axis()];
}

float ScrollView::ThumbShare() const {
    return ContentLength() > ViewLength() ? std::max(kLeastThumbShare, ViewLength() / ContentLength()) : 1;
}

void ScrollView::Glide(float seconds) {
    const float place = Place();
    const float allowed = Ends().Clamp(place);
    if (std::abs(place - allowed) > kCloseEnough) {
        Vec2 velocity{velocity_, 0};
        SetPlace(SmoothDamp({place, 0}, {allowed, 0}, velocity, kSpringSeconds, seconds).x);
        velocity_ = velocity.x;
        return;
    }
    velocity_ *= std::pow(kSpeedKept, seconds);
    if (std::abs(velocity_) < kSlowestGlide) StopMovement();
    SetPlace(allowed + velocity_ * seconds);
}

void ScrollView::ShowThumb() {
    const float share = ThumbShare();
    thumb->SetActive(share < 1);
    // Anchors count upwards, so at the top of a vertical view with a share of 0.25 the thumb spans
    // 0.75 to 1.
    const float along = Axis() == 0 ? NormalizedPosition() : 1 - NormalizedPosition();
    Vec2 min{0, 0};
    Vec2 max{1, 1};
    min[Axis()] = along * (1 - share);
    max[Axis()] = min[Axis()] + share;
    thumb->SetAnchors(min, max);
}

}  // namespace brevanta
