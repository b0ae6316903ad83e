/*
 * Logs and drops what is not a web address; anything else is recorded first and then handed to the
 * browser.
 */
#include "platform/link_opener.h"

#include "engine/base/log.h"
#include "platform/web_address.h"

namespace brevanta {

void LinkOpener::Open(std::string_view address) {
    if (!IsWebAddress(address)) {
        Log::Warning("Not opening \"{}\": it is not a web address", address);
        return;
    }
    Log::Info("Opening {}", address);
    lastOpened_ = address;
    if (browser_) browser_(lastOpened_);
}

}  // namespace brevanta
