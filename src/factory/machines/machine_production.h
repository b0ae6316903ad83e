#pragma once

#include "engine/base/event.h"
#include "engine/scene/object.h"

namespace brevanta {

class FactoryMachine;
class Particles;
class PowerBar2;

/// A machine's cycle: it runs the timer, takes taps, and adds each cycle's output to the machine's store.
class MachineProduction : public Component {
public:
    explicit MachineProduction(FactoryMachine& machine);

    /// Ends the cycle if its time has run out.
    void CheckCooldown();
    void NewResult();
    void OnTap();

    // The output for a time away, and adding it to the store; the caller tells the tracking service. Each
    // call also takes what is left after the whole cycles off the running one.
    double GetOfflineResult(float seconds);
    double GetOfflineResultFull(float seconds);
    void AddOfflineTime(float seconds);
    void AddOfflineTimeFull(float seconds);

    /// Seconds left in the running cycle.
    float coolDownTimer = 0;
    /// Seconds between automatic taps; -1 when there are none.
    float tapBooster = -1;
    bool IsFocus = true;

    Handle<PowerBar2> coolDownBar;
    /// The template of a tap's burst.
    Handle<Particles> fxTap;
    /// Shown while an output booster runs.
    Handle<Object> boosterFx;

    /// By the player or by a booster.
    Event<> onTapped;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnFocus(bool hasFocus) override { IsFocus = hasFocus; }

    void TapAutomatically(float seconds);
    void ShowTap();
    void ReturnToIdle(int track);
    void SpendRemainder(float seconds);
    /// The record has entries for a heat that machines never have.
    void ClearHeat();

    Handle<FactoryMachine> machine_;
    float tapTimer = 0;
};

}  // namespace brevanta
