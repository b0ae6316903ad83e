/*
 * Takes taps on an obstacle, passes each on as one point of damage and decides what its fall
 * means. A bound callback makes the fall permanent; without one the record keeps a time from which
 * the obstacle may return. The state lives in the player's record, so it outlasts the scene.
 */
#include "factory/scenery/detail_forest_element.h"

#include "core/service_center.h"
#include "engine/anim/particles.h"
#include "engine/base/clock.h"
#include "engine/widgets/pointer.h"
#include "factory/scenery/health.h"

namespace brevanta {

DetailForestElementStat& DetailForestElement::Stat() const {
    return Player()._listDetailForestElementStat.at(index_);
}

StateDeitalForestElementEnum DetailForestElement::GetStateDeitalForestElementEnum() const {
    return Stat().stateDeitalForestElementEnum;
}

void DetailForestElement::SetDetailForestElementStat(StateDeitalForestElementEnum state) {
    Stat().stateDeitalForestElementEnum = state;
}

void DetailForestElement::AddCallBack(std::function<void()> action) {
    _callBackForEventDestructionDeitalForest.Bind(std::move(action));
    tapHint->SetActive(true);
}

void DetailForestElement::OnColliderDown() {
    if (!Current<PointerRouter>().IsOverInterface()) OnTap();
}

void DetailForestElement::OnTap() {
    // Burst and event come before the damage, since the last hit switches this object off.
    _particleDestroyDetailForest->Play();
    onHit.Raise();
    _health->TakeDamge(1, [this] { Fall(); });
}

void DetailForestElement::Fall() {
    constexpr double kRegrowSeconds = 5;
    if (!_callBackForEventDestructionDeitalForest.IsEmpty()) {
        _callBackForEventDestructionDeitalForest.Raise();
        return ClearForGood();
    }
    // Nothing here waits for this time; DetailForestManager compares it at its next start.
    Stat()._time = Current<Clock>().Now().AddSeconds(kRegrowSeconds);
    SetDetailForestElementStat(StateDeitalForestElementEnum::destructed);
    Owner().SetActive(false);
}

void DetailForestElement::ClearForGood() {
    SetDetailForestElementStat(StateDeitalForestElementEnum::alwaysdestructed);
    Owner().SetActive(false);
}

}  // namespace brevanta
