// The hub's dealings with analytics and notifications.

#include "core/analytics/event_delivery.h"
#include "core/reminders.h"
#include "core/service_center.h"
#include "engine/base/log.h"
#include "platform/local_notifications.h"

namespace brevanta {

// Needs the EventDelivery that OnInstanceCreate puts on the same object.
void ServiceCenter::AnalyticTracking(std::string_view eventName) {
    Owner().Require<EventDelivery>().Send(eventName);
}

void ServiceCenter::OnAction(const std::string& identifier) {
    Log::Info("OnAction: {}", identifier);
    // Other identifiers are logged and otherwise ignored.
    if (identifier == kFreeBoosterAction) notificationRewardDue.Raise();
}

// SingleInstance calls this only for the instance that stays, so a later copy adds no second
// listener and one press raises one reward.
void ServiceCenter::OnInstanceCreate() {
    Owner().Add<EventDelivery>();
    Current<LocalNotifications>().actionPressed.Add(
        *this, [this](const std::string& identifier) { OnAction(identifier); });
}

}  // namespace brevanta
