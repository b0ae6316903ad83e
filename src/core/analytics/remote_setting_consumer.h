#pragma once

#include "engine/scene/component.h"

namespace brevanta {

/// Gives the remote settings a moment to arrive at start-up. Nothing waits for it in turn.
class RemoteSettingConsumer : public Component {
public:
    /// In seconds of game time.
    float Timeout = 0.125f;

private:
    void OnStart() override;
    Routine WaitForRemoteSettings(double startTime);
};

}  // namespace brevanta
