#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace brevanta {

/// Carries named events between parts of a scene that do not know each other. A run has one.
struct GameEventBus {
    Event<const std::string&> raised;
};

/// Raises `callBack` for each event of one name on the bus, from its first enabling until it is destroyed.
class MMEventListenerUI : public Component {
public:
    std::string _eventType;
    Event<> callBack;

private:
    void OnEnable() override;
};

/// Puts an event on the bus, to try a listener out.
struct MMEventTest {
    void Raise() const;

    std::string eventType;
};

}  // namespace brevanta
