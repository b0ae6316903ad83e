/*
 * Passes the event to ServiceCenter on every enabling, without filtering repeats; None sends
 * nothing.
 */
#include "core/analytics/tracking_on_enable.h"

#include "core/service_center.h"

namespace brevanta {

void TrackingOnEnable::OnEnable() {
    if (trackingEvent != TUTORIALTRACKINGEVENTS::None)
        ServiceCenter::Instance()->AnalyticTracking(trackingEvent);
}

}  // namespace brevanta
