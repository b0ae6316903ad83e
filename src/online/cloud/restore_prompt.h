#pragma once

#include "core/single_instance.h"
#include "engine/text/text.h"

namespace brevanta {

/// Asks, and asks again to be sure, whether the cloud's record or this device's is to hold. A player who
/// closes it without choosing is asked after the next login.
class RestorePrompt : public SingleInstance<RestorePrompt> {
public:
    void Ask(int cloudLevel);
    void Choose(bool restoreCloudRecord);
    void Confirm();

    Handle<Object> restorePopup;
    Handle<Text> restorePopupText;
    Handle<Object> confirmRestorePopup;
    /// Says what the choice will cost.
    Handle<Text> confirmRestoreText;

private:
    bool restore = false;
};

}  // namespace brevanta
