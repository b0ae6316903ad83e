#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/event.h"

namespace brevanta {

/// A button on a notification.
struct NotificationAction {
    std::string identifier;
    std::string title;
    bool bringsToFront = false;
};

/// A message for a player who is away.
struct Notification {
    int id = 0;
    std::chrono::milliseconds delay{0};
    /// Zero for one that comes only once.
    std::chrono::milliseconds repeatPeriod{0};
    std::string title;
    std::string message;
    Color accent = kWhite;
    bool sound = false;
    bool vibration = false;
    bool lights = false;
    std::string largeIcon;
    std::string channel;
    std::vector<NotificationAction> actions;
};

/// The device's notifications. What is scheduled outlasts the run.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    /// Takes the place of a scheduled notification with the same id.
    virtual void Schedule(const Notification& notification) = 0;
    /// Does not take back what has already come due.
    virtual void Cancel(int id) = 0;

    /// The next notification that has come due and that the game must show itself, as the system has not.
    [[nodiscard]] virtual std::optional<Notification> TakeMissed() = 0;

    /// With the action's identifier. The notification may be one of an earlier run.
    Event<const std::string&> actionPressed;
};

}  // namespace brevanta
