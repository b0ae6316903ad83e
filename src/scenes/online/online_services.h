#pragma once

namespace brevanta {

class RemoteSettingConsumer;

/// What of the online services lasts for the whole run. The hub must be there already.
void AddOnlineServices(RemoteSettingConsumer& consumer);

}  // namespace brevanta
