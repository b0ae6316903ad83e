/*
 * Hands two notifications to the platform and withdraws them by the same ids. Reminder builds the
 * look they share; ScheduleReminders then gives a daily repeat and a button to the second one
 * only.
 */
#include "core/reminders.h"

#include <chrono>

#include "engine/base/run.h"
#include "platform/local_notifications.h"

namespace brevanta {
namespace {

using std::chrono::milliseconds;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;

constexpr int kComeBackId = 1;
constexpr int kFreeBoosterId = 2;
constexpr std::chrono::hours kDay{24};
constexpr std::chrono::hours kFreeBoosterTime{20};

Notification Reminder(int id, milliseconds delay, const char* message) {
    return {.id = id,
            .delay = delay,
            .title = "Brevanta",
            .message = message,
            .accent = Color::Hex(0xff4444),
            .sound = true,
            .vibration = true,
            .lights = true,
            .largeIcon = "notify_icon_big",
            .channel = "default",
            .actions = {}};
}

// At 18:30 the wait is 90 minutes, at 21:00 it is 23 hours. At exactly 20:00 it is a full day,
// because the comparison is strict.
milliseconds UntilFreeBooster(DateTime now) {
    const Ticks timeOfDay(now.ticks - now.StartOfDay().ticks);
    const auto target = timeOfDay < kFreeBoosterTime ? kFreeBoosterTime : kFreeBoosterTime + kDay;
    return std::chrono::duration_cast<milliseconds>(target - timeOfDay);
}

}  // namespace

void ScheduleReminders(DateTime now) {
    LocalNotifications& notifications = Current<LocalNotifications>();
    notifications.Schedule(Reminder(kComeBackId, kDay, "FACTORY NEED YOU! Come back and play!"));

    Notification booster =
        Reminder(kFreeBoosterId, UntilFreeBooster(now), "FREE BOOSTER REWARD! Play NOW, get your reward!");
    booster.repeatPeriod = kDay;
    // ServiceCenter::OnAction compares the identifier it receives with this same constant, so the
    // two must stay equal for the button to have an effect.
    booster.actions.push_back({std::string(kFreeBoosterAction), "Get Now"});
    notifications.Schedule(booster);
}

void CancelReminders() {
    for (const int id : {kComeBackId, kFreeBoosterId}) Current<LocalNotifications>().Cancel(id);
}

}  // namespace brevanta
