#pragma once

#include "platform/link_opener.h"

namespace brevanta {

/// Gives the run its `Settings` and its outside services, in forms that need no set-up and send nothing off
/// the machine unless a setting names a server. The run must have its `Folders`. Without a browser, links are
/// only recorded.
void ProvideStandIns(LinkOpener::Browser browser = {});

}  // namespace brevanta
