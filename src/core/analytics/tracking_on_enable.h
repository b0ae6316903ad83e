#pragma once

#include "core/analytics/tracking_events.h"
#include "engine/scene/component.h"

namespace brevanta {

/// Sends a tutorial event each time its object is shown.
class TrackingOnEnable : public Component {
public:
    explicit TrackingOnEnable(TUTORIALTRACKINGEVENTS event) : trackingEvent(event) {}

    TUTORIALTRACKINGEVENTS trackingEvent;

private:
    void OnEnable() override;
};

}  // namespace brevanta
