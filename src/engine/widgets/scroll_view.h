#pragma once

#include "engine/widgets/pointer.h"

namespace brevanta {

/// Moves `content` within its parent, the viewport, by drag and mouse wheel. It glides on after a drag and
/// springs back from beyond its ends, in real time. Give the viewport a `Clip`, and a graphic that catches
/// the pointer so that the gaps in the content can be dragged too.
class ScrollView : public Component, public PressHandler, public DragHandler, public WheelHandler {
public:
    enum class Direction { Horizontal, Vertical };

    ScrollView(Object& scrolled, Direction way) : content(scrolled), direction(way) {}

    /// From 0 at the start of the content (its left or top) to 1 at its end; 0 when all of it is in view.
    [[nodiscard]] float NormalizedPosition() const;
    /// Settles the layouts first, so it can follow the filling of a list.
    void SetNormalizedPosition(float position);
    void StopMovement() { velocity_ = 0; }

    void OnPressDown(const PointerEvent& /*event*/) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    /// When it is smaller than the viewport, its pivot says where it rests.
    Handle<Object> content;
    Direction direction;
    /// Optional: it is stretched over the part of its parent, the track, that stands for what is in view, and
    /// hidden when that is everything.
    Handle<Object> thumb;

private:
    /// The content's places at its two ends.
    struct Range {
        [[nodiscard]] float Clamp(float place) const;

        float start;
        float end;
    };

    void OnEnable() override;
    void OnLateUpdate() override;

    [[nodiscard]] int Axis() const { return direction == Direction::Horizontal ? 0 : 1; }
    [[nodiscard]] float Place() const { return content->AnchoredPosition()[Axis()]; }
    void SetPlace(float place);
    [[nodiscard]] Range Ends() const;
    [[nodiscard]] float ViewLength() const { return content->Parent()->Size()[Axis()]; }
    [[nodiscard]] float ContentLength() const { return content->Size()[Axis()] * content->Scale()[Axis()]; }
    [[nodiscard]] float PointerPlace(const PointerEvent& event) const;
    [[nodiscard]] float ThumbShare() const;
    void Glide(float seconds);
    void ShowThumb();

    float velocity_ = 0;
    float lastPlace_ = 0;
    bool isDragging_ = false;
    bool isThumbHeld_ = false;
    float placeAtGrab_ = 0;
    float pointerAtGrab_ = 0;
};

}  // namespace brevanta
