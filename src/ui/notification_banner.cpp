/*
 * Moves between waiting, showing and pausing from OnUpdate, which does nothing but slide out while
 * another scene is active. The one timer, secondsLeft_, serves both the pause and the showing
 * time, and isShowing_ tells which of them is running. A scene change calls SlideOut alone, so
 * current_ survives and ShowNext presents it again, whereas Dismiss clears it first.
 */
#include "ui/notification_banner.h"

#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"

namespace brevanta {

void NotificationBanner::PressAction() {
    if (!isShowing_) return;
    // A copy, because Dismiss resets current_ and with it the string.
    const std::string action = current_->actions.at(0).identifier;
    Dismiss();
    Current<LocalNotifications>().actionPressed.Raise(action);
}

void NotificationBanner::Dismiss() {
    if (!isShowing_) return;
    current_.reset();
    SlideOut();
}

void NotificationBanner::SlideOut() {
    isShowing_ = false;
    // The pause runs alongside the slide of 0.45 seconds, so at least 0.55 seconds pass with the
    // banner hidden.
    secondsLeft_ = kPauseSeconds;
    Object& sliding = *panel;
    // A slide-in may still be running and would go on writing the same position.
    Current<Tweens>().Stop(sliding);
    Tween::AnchoredMoveY(sliding, HiddenY(), kSlideSeconds).SetEase(Ease::InBack).OnComplete([&sliding] {
        sliding.SetActive(false);
    });
}

void NotificationBanner::OnInstanceCreate() {
    shownY_ = panel->AnchoredPosition().y;
    panel->SetActive(false);
}

void NotificationBanner::OnUpdate() {
    // Tested before the focus, so that a banner also leaves with its scene while the focus is
    // elsewhere.
    if (Current<Scenes>().ActiveName() != scene) {
        if (isShowing_) SlideOut();
        return;
    }
    if (!hasFocus_) return;
    if (secondsLeft_ > 0) {
        secondsLeft_ -= Current<Clock>().Delta();
    } else if (isShowing_) {
        Dismiss();
    } else if (isScreenFree()) {
        ShowNext();
    }
}

void NotificationBanner::ShowNext() {
    if (!current_) current_ = Current<LocalNotifications>().TakeMissed();
    if (!current_) return;
    const Notification& notification = *current_;
    isShowing_ = true;
    secondsLeft_ = kShowSeconds;
    titleText->SetText(notification.title);
    messageText->SetText(notification.message);
    actionButton->Owner().SetActive(!notification.actions.empty());
    if (!notification.actions.empty()) actionText->SetText(notification.actions.front().title);

    Current<Tweens>().Stop(*panel);
    panel->SetAnchoredPosition({panel->AnchoredPosition().x, HiddenY()});
    panel->SetActive(true);
    Tween::AnchoredMoveY(*panel, shownY_, kSlideSeconds).SetEase(Ease::OutBack);
}

float NotificationBanner::HiddenY() const {
    return panel->Size().y;
}

}  // namespace brevanta
