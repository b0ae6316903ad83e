#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace brevanta {

/// Takes an event to the two services that count events. For one that is not ready the event waits, as long
/// as this component lives, without holding up the other.
class EventDelivery : public Component {
public:
    static constexpr double kRetrySeconds = 2;

    /// Every "." of the name goes out as "_".
    void Send(std::string_view name);

private:
    template <class Service>
    static Routine SendWhenReady(std::string name);
};

}  // namespace brevanta
