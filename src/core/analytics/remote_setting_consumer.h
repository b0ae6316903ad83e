#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace brevanta {

/// Gives those who read the remote settings a moment to get ready at start-up. Nothing waits for it in turn.
class RemoteSettingConsumer : public Component {
public:
    using ReadyCheck = std::function<bool()>;

    /// One for each reader of the settings.
    std::vector<ReadyCheck> readers;
    /// In seconds of game time.
    float Timeout = 0.125f;

private:
    void OnStart() override;
    Routine WaitForRemoteSettings(ReadyCheck isReady, double startTime);
};

}  // namespace brevanta
