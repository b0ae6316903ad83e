#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace brevanta {

/// Repeats the upgrade while its button is held: first after a second, then quickly.
class ConfirmUpgradeHold : public Component {
public:
    void OnButtonDown();
    void OnButtonUp();

    Event<> onRepeat;
    bool isHold = false;
    bool isLongHold = false;
    /// Seconds since the press or the last repeat.
    float timmer = 0;
    float deltaHold = 0.1f;

private:
    void OnUpdate() override;
};

}  // namespace brevanta
