/*
 * Starts one coroutine per reader, each polling once a frame until its reader is ready or time is
 * up.
 */
#include "core/analytics/remote_setting_consumer.h"

#include "engine/base/clock.h"

namespace brevanta {

void RemoteSettingConsumer::OnStart() {
    for (const ReadyCheck& isReady : readers)
        StartRoutine(WaitForRemoteSettings(isReady, Current<Clock>().Time()));
}

Routine RemoteSettingConsumer::WaitForRemoteSettings(ReadyCheck isReady, double startTime) {
    // At 60 frames a second, the default 0.125 s ends after about 8 frames.
    while (!isReady() && Current<Clock>().Time() - startTime < Timeout) {
        co_yield NextFrame{};
    }
}

}  // namespace brevanta
