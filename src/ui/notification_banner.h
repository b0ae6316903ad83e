#pragma once

#include <string>

#include "core/single_instance.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"

namespace brevanta {

struct Notification;

/// Shows the notifications that came due while the player was away, one after the other, at the top of the
/// screen.
class NotificationBanner : public SingleInstance<NotificationBanner, Lifespan::Run> {
public:
    static constexpr float kSlideSeconds = 0.45f;
    /// Only time with focus counts.
    static constexpr float kShowSeconds = 12;
    /// Lets a new scene, or the banner before, settle first.
    static constexpr float kPauseSeconds = 1;

    void PressAction();
    void Dismiss();

    /// Built where it shows, and hidden until it is needed.
    Handle<Object> panel;
    Handle<Text> titleText;
    Handle<Text> messageText;
    Handle<Button> actionButton;
    Handle<Text> actionText;
    /// Nothing is shown during this scene.
    std::string loadingScene;

private:
    void OnInstanceCreate() override;
    void OnUpdate() override;
    void OnFocus(bool hasFocus) override { hasFocus_ = hasFocus; }

    void Show(const Notification& notification);
    [[nodiscard]] float HiddenY() const;

    std::string action_;
    float shownY_ = 0;
    float secondsLeft_ = kPauseSeconds;
    bool isShowing_ = false;
    bool hasFocus_ = true;
};

}  // namespace brevanta
