#pragma once

#include "engine/gfx/image.h"
#include "engine/text/text.h"

namespace brevanta {

/// Gives the booster that the daily reminder promises, and shows which it is.
class NotificationReward : public Component {
public:
    void ShowNotificationRewardPanel();
    void ClosePanel();

    Handle<Object> notificationRewardPanel;
    Handle<Image> picture;
    Handle<Text> nameText;
    Handle<Text> effectText;

private:
    void OnStart() override;
};

}  // namespace brevanta
