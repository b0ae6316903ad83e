#pragma once

#include "engine/anim/tween.h"
#include "engine/text/text.h"

namespace brevanta {

/// Says when pickup orders arrive: one in each cycle while there is room, bought ones as soon as there is,
/// and a quick burst after the tutorial's first four. It also runs the slot that counts down to the next.
class PickupQueue : public Component {
public:
    /// The seconds of a cycle.
    static constexpr int randOrderTimer = 15;
    static constexpr int nOrderMax = 5;

    void StartUp();

    /// Adds an order with this id, and redraws the pickup view if `showUI`. Always returns true.
    bool CreateAllNewRandomOrder(int orderID, bool showUI);
    /// Adds the next order, unheard and unseen.
    void AddOrder();

    /// For the tutorial, once it has set `canGenerateOrder`.
    void CanGenerateOrder();
    /// Starts the cycles if the record allows them and they are not running.
    void ResumeIfAllowed();

    /// For the tutorial: its customer hands over the first four orders.
    void PaperFromCustomer();

    /// Keeps the waiting slot behind the last order.
    void PlaceWaitingSlot();

    Handle<Object> waitingSlot;
    Handle<Text> orderWaitingTimerText;
    /// Where the papers fly from. Its first child is their template.
    Handle<Object> tutorialCustomer;

private:
    void OnCycleStart();
    void OnCycleUpdate();
    void OnCycleEnd();

    void Resume();
    void Generate5678RandOrder1Second();
    void OnBurstStart();
    void OnBurstUpdate();

    /// Adds the next order; in the pickup view it is heard and seen.
    void Arrive();
    void Refill();
    /// Shows the waiting slot if this is the pickup view and the queue has room, and hides it otherwise.
    void OfferCountdown();
    void ShowCountdown(double cycleSeconds);
    [[nodiscard]] double SecondsIntoCycle() const;

    Tween newRanOrderSequence;
    Tween tempRanOrderSequence;
    /// The burst has begun, and the cycles have yet to follow it.
    bool isBursting_ = false;
    bool prevViewOrder = false;
    /// The real time at which the present cycle began.
    double remainingTimer = 0;
    int secondsShown_ = -1;
};

}  // namespace brevanta
