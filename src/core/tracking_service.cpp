/*
 * Maps each record's address to a list of shared registrations, in which a null owner marks one as
 * ended. RemoveTracking only sets that mark; the next AddTracking for the record drops the entry.
 */
#include "core/tracking_service.h"

#include <algorithm>
#include <utility>

namespace brevanta {

void TrackingService::AddTracking(const ITracking& record, const Tracked& owner, Callback callback) {
    Registrations& registrations = values[&record];
    std::erase_if(registrations, [](const auto& registration) { return !registration->owner; });
    registrations.push_back(std::make_shared<Registration>(Registration{owner, std::move(callback)}));
}

void TrackingService::RemoveTracking(const ITracking& record, const Tracked& owner) {
    const auto entry = values.find(&record);
    if (entry == values.end()) return;
    const Registrations& registrations = entry->second;
    const auto last = std::find_if(registrations.rbegin(), registrations.rend(),
                                   [&](const auto& registration) { return registration->owner == &owner; });
    if (last != registrations.rend()) (*last)->owner = nullptr;
}

void TrackingService::UpdateObject(const ITracking& record) const {
    const auto entry = values.find(&record);
    if (entry == values.end()) return;
    // Works on a copy of the list, as a callback may add to or erase from the original. The
    // registrations themselves are shared, so an owner cleared meanwhile is seen here.
    for (const auto& registration : Registrations(entry->second)) {
        if (registration->owner) registration->callback();
    }
}

}  // namespace brevanta
