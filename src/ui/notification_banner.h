#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/single_instance.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "platform/local_notifications.h"

namespace brevanta {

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
    /// The only scene in which an action can be carried out. A banner waits for it, and one that is showing
    /// when the scene ends comes again.
    std::string scene;
    /// A banner also waits until this is true.
    std::function<bool()> isScreenFree;

private:
    void OnInstanceCreate() override;
    void OnUpdate() override;
    void OnFocus(bool hasFocus) override { hasFocus_ = hasFocus; }

    void ShowNext();
    void SlideOut();
    [[nodiscard]] float HiddenY() const;

    /// Taken from the service, and neither answered nor dismissed yet.
    std::optional<Notification> current_;
    float shownY_ = 0;
    float secondsLeft_ = kPauseSeconds;
    bool isShowing_ = false;
    bool hasFocus_ = true;
};

}  // namespace brevanta
