/*
 * Starts one polling coroutine per service, so each delivers the event at its own time.
 */
#include "core/analytics/event_delivery.h"

#include <algorithm>

#include "platform/analytics.h"

namespace brevanta {

// The name is taken by value because the coroutine can outlive the call to Send.
template <class Service>
Routine EventDelivery::SendWhenReady(std::string name) {
    while (!Current<Service>().IsReady()) co_yield Seconds{kRetrySeconds};
    Current<Service>().LogEvent(name);
}

void EventDelivery::Send(std::string_view name) {
    std::string sentName(name);
    std::ranges::replace(sentName, '.', '_');
    StartRoutine(SendWhenReady<SocialAppEvents>(sentName));
    StartRoutine(SendWhenReady<EventAnalytics>(sentName));
}

}  // namespace brevanta
