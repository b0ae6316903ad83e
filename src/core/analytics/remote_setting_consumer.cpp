#include "core/analytics/remote_setting_consumer.h"

#include "engine/base/clock.h"
#include "platform/remote_settings.h"

namespace brevanta {

void RemoteSettingConsumer::OnStart() {
    StartRoutine(WaitForRemoteSettings(Current<Clock>().Time()));
}

Routine RemoteSettingConsumer::WaitForRemoteSettings(double startTime) {
    while (!Current<RemoteSettings>().HasValues() && Current<Clock>().Time() - startTime < Timeout) {
        co_yield NextFrame{};
    }
}

}  // namespace brevanta
