/*
 * Links listeners and senders through the run's one bus, matching events by name.
 */
#include "core/utilities/game_event_bus.h"

namespace brevanta {

void MMEventListenerUI::OnEnable() {
    auto& raised = Current<GameEventBus>().raised;
    // Without this, a second enabling would register the listener twice.
    raised.Remove(*this);
    raised.Add(*this, [this](const std::string& name) {
        if (name == _eventType) callBack.Raise();
    });
}

void MMEventTest::Raise() const {
    Current<GameEventBus>().raised.Raise(eventType);
}

}  // namespace brevanta
