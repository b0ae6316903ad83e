#pragma once

#include <array>

#include "engine/text/text.h"

namespace brevanta {

/// Offers to multiply the output of all machines by 2 or by 5 for a video, counts such a boost down, and
/// pauses before the next offer. The machines apply the boost from the end that is stored in the record.
class VideoBoosts : public Component {
public:
    enum Kind { kX2, kX5 };
    static constexpr int kFirstHouseLevel = 4;

    struct Offer {
        /// How long the boost lasts.
        int seconds = 0;
        Handle<Object> button{};
        Handle<Text> timerText{};
        /// On the button while no countdown is.
        Handle<Object> invitation{};
        Handle<Object> panel{};
        Handle<Text> descText{};
        Handle<Object> congratulation{};
        Handle<Text> congratulationText{};
    };

    void StartUp();

    void ShowPanelAdsForX(Kind kind);
    void ShowAdsForX(Kind kind);

    std::array<Offer, 2> offers{{{.seconds = 60}, {.seconds = 40}}};
    /// Seconds from the end of a boost to the next offer.
    int waitForXTimer = 480;

private:
    Routine WaitForNextX();
    Routine CheckAdsForX();
    Routine CountingHideX(Kind kind);

    void ShowButton(Kind kind, bool isCounting);
    void StartBoost(Kind kind);
    void Pause(Kind kind, double seconds);

    RoutineId waiting_, checking_;
    std::array<RoutineId, 2> counting_;
};

}  // namespace brevanta
