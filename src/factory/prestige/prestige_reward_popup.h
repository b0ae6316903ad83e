#pragma once

#include "engine/widgets/button.h"

namespace brevanta {

/// The reward of a prestige step: granted before the factory reloads, and shown after it.
class PrestigeRewardPopup : public Component {
public:
    /// Grants the reward of the step just taken. The reload brings the top bar up to date.
    static void GetPrestige();
    /// Opens the popup if a reward has been granted since the factory last started.
    void CheckPrestige();
    void ClosePopup() { Owner().SetActive(false); }

    Handle<Object> enhanceReward;
    Handle<Object> moveNewCityReward;
    /// Both wait until the cover has gone.
    Handle<Button> confirmBtn, closeButton;

private:
    void OnStart() override;

    void AllowClosing(bool allowed);
};

}  // namespace brevanta
