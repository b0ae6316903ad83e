#pragma once

#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/record/fields.h"
#include "core/service.h"
#include "engine/base/handle.h"

namespace brevanta {

/// Tells the views of a record that it has changed. Nothing is noticed by itself: whoever changes a tracked
/// record calls `UpdateObject` afterwards. Records are told apart by their address.
class TrackingService : public IService {
public:
    using Callback = std::function<void()>;

    void Init() override { values.clear(); }

    /// The registration ends with `owner`, so the callback may capture it.
    void AddTracking(const ITracking& record, const Tracked& owner, Callback callback);

    /// As in `AddTracking(Player().gold, *this, &TopBar::OnGoldChanged)`.
    template <class Owner, class Operation>
    requires std::is_member_function_pointer_v<Operation>
    void AddTracking(const ITracking& record, Owner& owner, Operation operation) {
        AddTracking(record, owner, [&owner, operation] { (owner.*operation)(); });
    }

    /// Ends the last registration that `owner` made for this record, if there is one.
    void RemoveTracking(const ITracking& record, const Tracked& owner);

    /// Calls the record's callbacks in the order of their registration. One that is added meanwhile waits for
    /// the next time; one that is removed meanwhile is not called.
    void UpdateObject(const ITracking& record) const;

private:
    struct Registration {
        Handle<const Tracked> owner;
        Callback callback;
    };
    using Registrations = std::vector<std::shared_ptr<Registration>>;

    std::map<const ITracking*, Registrations> values;
};

}  // namespace brevanta
