#pragma once

#include <functional>

#include "core/record/player_parts.h"
#include "engine/base/event.h"
#include "engine/physics/collider.h"

namespace brevanta {

class Health;
class Particles;

/// An obstacle that falls after a few taps. If a machine is waiting for its spot it is then gone for good;
/// otherwise it is back when the scene is next loaded.
class DetailForestElement : public Component, public ColliderPressHandler {
public:
    /// `index` is its place in the record's list.
    explicit DetailForestElement(int index) : index_(index) {}

    /// `action` waits for the fall, and meanwhile the obstacle invites a tap.
    void AddCallBack(std::function<void()> action);
    void OnTap();
    void ClearForGood();

    [[nodiscard]] DetailForestElementStat& Stat() const;
    [[nodiscard]] StateDeitalForestElementEnum GetStateDeitalForestElementEnum() const;
    void SetDetailForestElementStat(StateDeitalForestElementEnum state);

    void OnColliderDown() override;

    /// Not below this object, so that the last burst outlasts the fall.
    Handle<Particles> _particleDestroyDetailForest;
    Handle<Health> _health;
    Handle<Object> tapHint;
    Event<> onHit;

private:
    void Fall();

    int index_;
    Event<> _callBackForEventDestructionDeitalForest;
};

}  // namespace brevanta
