#pragma once

#include "engine/anim/spline.h"
#include "engine/widgets/button.h"

namespace brevanta {

/// Flies the helicopter along its curve at one world unit a second, and stops it when it is tapped. Its
/// parent is what is shown and hidden; the parent's first child carries the curve, which runs to the right.
class HelicopterMoving : public Component {
public:
    /// Turns the curve over and the helicopter round for a flight to the left.
    void SetDirection(bool isLeft);
    void OnTap();
    /// It cannot be tapped again on this flight.
    void OnWatchedAdsRewards() { buttonTap->SetInteractable(false); }
    void SetMoving(bool isMov) { isMoving = isMov; }
    void Reset();

    Handle<SplineCursor> cursor;
    Handle<Object> helicopterRewardPopup;
    /// A tap has opened the popup.
    Event<> OnTapAction;
    bool isMoving = true;
    float distance = 1;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Handle<Button> buttonTap;
    Vec2 currentScale{1.5f, 1.5f};
};

}  // namespace brevanta
