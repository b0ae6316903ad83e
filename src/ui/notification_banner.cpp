#include "ui/notification_banner.h"

#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "platform/local_notifications.h"

namespace brevanta {

void NotificationBanner::PressAction() {
    if (!isShowing_) return;
    Dismiss();
    Current<LocalNotifications>().actionPressed.Raise(action_);
}

void NotificationBanner::Dismiss() {
    if (!isShowing_) return;
    isShowing_ = false;
    secondsLeft_ = kPauseSeconds;
    Object& sliding = *panel;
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
    if (!hasFocus_ || Current<Scenes>().ActiveName() == loadingScene) return;
    if (secondsLeft_ > 0) {
        secondsLeft_ -= Current<Clock>().Delta();
    } else if (isShowing_) {
        Dismiss();
    } else if (const auto missed = Current<LocalNotifications>().TakeMissed()) {
        Show(*missed);
    }
}

void NotificationBanner::Show(const Notification& notification) {
    isShowing_ = true;
    secondsLeft_ = kShowSeconds;
    titleText->SetText(notification.title);
    messageText->SetText(notification.message);
    actionButton->Owner().SetActive(!notification.actions.empty());
    if (!notification.actions.empty()) {
        action_ = notification.actions.front().identifier;
        actionText->SetText(notification.actions.front().title);
    }

    Current<Tweens>().Stop(*panel);
    panel->SetAnchoredPosition({panel->AnchoredPosition().x, HiddenY()});
    panel->SetActive(true);
    Tween::AnchoredMoveY(*panel, shownY_, kSlideSeconds).SetEase(Ease::OutBack);
}

float NotificationBanner::HiddenY() const {
    return panel->Size().y;
}

}  // namespace brevanta
