#pragma once

#include <glm/fwd.hpp>

#include "engine/anim/tween.h"
#include "engine/widgets/pointer.h"

namespace brevanta {

class CircularScrollChild;

/// A wheel of choices. Its children stand on a circle and each has a button; the player drags or taps one of
/// them to the mark, which selects it and raises its button's click.
///
/// Angles are degrees, counter-clockwise from the top.
class CircularScrollView : public Component {
public:
    /// The roll, pitch and yaw of a rotation, in radians and signed.
    static Vec3 GetSignedEulerAngle(const glm::quat& q);

    void StartScroll(const PointerEvent& eventData);
    void Scrolling(const PointerEvent& eventData);
    void EndScroll(const PointerEvent& eventData);

    /// Selects a child.
    void ScrollTo(int index);
    void ScrollTo(const Object& child) { ScrollTo(child.SiblingIndex()); }
    /// Adopts an object, and renews the selection.
    CircularScrollChild& AddChild(Object& child);
    /// Lays the children out with none selected, and turns the wheel back to its rest.
    void RefreshChilds();
    /// Lays them out for a selection. Returns the turn that brings it to the mark.
    float RefreshChildsAndGetAngle(int index);

    float markAngle = 0;
    /// Between neighbours.
    float offsetAngle = 0;
    /// Selects the nearest child when a drag ends.
    bool snapChild = true;
    /// The extra room around the selected child, in steps of `offsetAngle`.
    float selectedOffset = 0;
    /// How hard the wheel pulls back from beyond its ends.
    float elasticFactor = 1;
    /// Added to `markAngle` for the wheel's rest.
    float origin = 0;
    /// -1 before the first selection.
    int lastIndex = -1;
    /// The wheel itself is raising a child's click.
    bool IsInvoking = false;

private:
    void OnStart() override;

    [[nodiscard]] float RestAngle() const { return origin + markAngle; }
    [[nodiscard]] Vec2 PointAt(float angle) const { return Rotated({0, radius}, angle); }
    [[nodiscard]] float PointerAngle(const PointerEvent& event) const;
    [[nodiscard]] float ChildAngle(int child, int selected) const;
    void PullBackFromEnds();
    void TurnTo(float angle);

    float radius = 0;
    float prevAngle = 0;
    Vec2 vMark{0, 0};
    Tween turn_;
};

/// On each child of a wheel: passes drags and taps on to the wheel, and keeps the child upright.
class CircularScrollChild : public Component, public DragHandler {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    friend class CircularScrollView;

    void OnStart() override;
    /// Late, because the wheel is turned by tweens.
    void OnLateUpdate() override { Owner().SetWorldRotation(0); }

    Handle<CircularScrollView> circularScrollView;
    Tween move_;
    bool isDragged_ = false;
};

}  // namespace brevanta
