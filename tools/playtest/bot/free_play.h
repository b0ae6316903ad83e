#pragma once

#include "playtest/bot/deliveries.h"
#include "playtest/bot/hand.h"
#include "playtest/bot/rewards.h"

namespace brevanta::playtest {

/// Decides what a player who is not being guided does next, in whichever scene the game is.
class FreePlay {
public:
    explicit FreePlay(Hand& hand) : hand_(hand), deliveries_(hand), rewards_(hand) {}

    /// Does one small job, or passes a few seconds. Time always moves on.
    void Step();

    /// Since the last claim, purchase, craft or work in a room. Tapping a machine is only passing the time.
    [[nodiscard]] double IdleSeconds() const { return Hand::PlaySeconds() - lastDeed_; }
    /// Tells of something useful that was done for the player, as when the tutorial led.
    void NoteDeed() { lastDeed_ = Hand::PlaySeconds(); }

private:
    void StepInFactory();
    /// Tired of saving up for a delivery, and under no deadline.
    [[nodiscard]] bool IsBored() const;
    bool WorkOnPickups();
    void PassTime();

    Hand& hand_;
    Deliveries deliveries_;
    Rewards rewards_;
    double lastDeed_ = 0;
};

}  // namespace brevanta::playtest
