/*
 * Adds each frame's seconds to a distance, moves the spline cursor there and hides the parent near
 * the end of the curve. A tap stops this but keeps the distance, so SetMoving(true) resumes the
 * flight where it stood.
 */
#include "shop/rewards/helicopter_moving.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/scene/object.h"
#include "ui/cameras/camera_panning.h"

namespace brevanta {
namespace {

constexpr float kEndOfFlight = 0.99f;

}  // namespace

void HelicopterMoving::OnCreate() {
    buttonTap = Owner().Require<Button>();
}

void HelicopterMoving::OnStart() {
    currentScale = Owner().Scale();
    buttonTap->onClick.Add(*this, [this] { OnTap(); });
}

void HelicopterMoving::OnUpdate() {
    if (!isMoving) return;
    distance += Current<Clock>().Delta();
    cursor->SetDistance(distance);
    if (cursor->DistanceRatio() > kEndOfFlight) {
        Owner().Parent()->SetActive(false);
        Reset();
    }
}

void HelicopterMoving::SetDirection(bool isLeft) {
    Owner().Parent()->Child(0).SetTilt({0, isLeft ? 180 : 0});
    // Taking the absolute value first keeps repeated calls from flipping the sign back: a width of
    // 1.5 becomes -1.5 to the left and 1.5 to the right.
    Owner().SetScale({std::abs(currentScale.x) * (isLeft ? -1.f : 1.f), currentScale.y});
    cursor->SetDistance(distance);
}

void HelicopterMoving::OnTap() {
    isMoving = false;
    LockPanning();
    helicopterRewardPopup->SetActive(true);
    OnTapAction.Raise();
}

void HelicopterMoving::Reset() {
    distance = 0;
    cursor->SetDistance(0);
    buttonTap->SetInteractable(true);
}

}  // namespace brevanta
