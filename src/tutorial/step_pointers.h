#pragma once

#include "engine/anim/tween.h"
#include "tutorial/step.h"

namespace brevanta {

/// The component of the tutorial's arrow, whose parent stands on the target. It points along the line from
/// the screen's centre, from the side of the centre, and bobs.
class ArrowLook : public Component {
public:
    [[nodiscard]] bool IsFlipX() const { return flipX; }
    void SetFlipX(bool flip);

    Vec2 vOffset{0, 0};
    float range = 10;
    float speed = 5;

private:
    void OnEnable() override { Aim(); }
    void OnUpdate() override;
    void OnDisable() override { fTimer = 0; }
    void Aim();

    Vec2 vAnchor{0, 0};
    Vec2 vParent{0, 0};
    float fTimer = 0;
    bool flipX = false;
};

/// What shows the player where to go: the arrow, and the hand that demonstrates a drag.
class StepPointers : public Component {
public:
    /// Which of the two were showing.
    struct Shown {
        bool arrow = false;
        bool hand = false;
    };

    void Hide();
    /// Hides both, but the hand's demonstration goes on and brings it back with its next loop.
    Shown Conceal();
    void Reveal(Shown shown);
    void ShowArrowSoon();
    /// Moves the hand between the step's two drag targets again and again; does nothing without them.
    void Demonstrate(const Step& step);
    /// Keeps the arrow on the first hole, or on the step's single checkpoint.
    void Follow(const Step* step, Vec2 holePosition);

    Handle<Object> pointer;
    Handle<Object> arrow;
    Handle<ArrowLook> arrowLook;

private:
    void MoveHand(const Handle<Object>& from, const Handle<Object>& to);

    Tween pointerSequence;
    RoutineId arrowDelay_;
};

}  // namespace brevanta
