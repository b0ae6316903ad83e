/*
 * Keeps scheduled and missed notifications in two lists, which are stored together as JSON. No
 * timer runs: Schedule, Cancel and TakeMissed each begin with CollectDue, which moves what has
 * come due from the first list to the second. When the lists have changed, Save writes both in a
 * task, and the constructor reads them back in the next run.
 */
#include "platform/stand_ins/notification_schedule.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/run.h"
#include "engine/base/table.h"
#include "engine/base/tasks.h"
#include "platform/local_table.h"
#include "platform/safe_file.h"

namespace brevanta {
namespace {

using OrderedJson = nlohmann::ordered_json;

double InSeconds(std::chrono::milliseconds span) {
    return std::chrono::duration<double>(span).count();
}

bool Erase(auto& entries, int id) {
    return std::erase_if(entries, [id](const auto& entry) { return entry.notification.id == id; }) > 0;
}

NotificationAction ReadAction(const Table& table) {
    return {table["identifier"].String(), table["title"].String()};
}

OrderedJson ToJson(const auto& entries) {
    OrderedJson list = OrderedJson::array();
    for (const auto& [due, notification] : entries) {
        OrderedJson actions = OrderedJson::array();
        for (const NotificationAction& action : notification.actions) {
            actions.push_back({{"identifier", action.identifier}, {"title", action.title}});
        }
        // The delay is not stored, since the due time already contains it.
        list.push_back({{"id", notification.id},
                        {"due", due.ToString()},
                        {"repeatMs", notification.repeatPeriod.count()},
                        {"title", notification.title},
                        {"message", notification.message},
                        {"actions", actions}});
    }
    return list;
}

}  // namespace

NotificationSchedule::NotificationSchedule(std::filesystem::path file) : file_(std::move(file)) {
    ReadLocalTable(file_, [this](const Table& table) {
        scheduled_ = table["scheduled"].ListOf(ReadEntry);
        missed_ = table["missed"].ListOf(ReadEntry);
    });
}

void NotificationSchedule::Schedule(const Notification& notification) {
    // Before the erasing: an earlier notification with this id that has already come due moves to
    // the missed ones instead of being lost.
    CollectDue();
    Erase(scheduled_, notification.id);
    scheduled_.push_back({Current<Clock>().Now().AddSeconds(InSeconds(notification.delay)), notification});
    Save();
}

void NotificationSchedule::Cancel(int id) {
    const bool wasAnyDue = CollectDue();
    // Erase stands first because || would skip it when something was due. A notification that is
    // already among the missed ones stays there.
    if (Erase(scheduled_, id) || wasAnyDue) Save();
}

std::optional<Notification> NotificationSchedule::TakeMissed() {
    CollectDue();
    // Nothing needs saving here: had anything just come due, the list would not be empty.
    if (missed_.empty()) return std::nullopt;
    const auto earliest = std::ranges::min_element(missed_, {}, &Entry::due);
    Notification notification = std::move(earliest->notification);
    missed_.erase(earliest);
    Save();
    return notification;
}

NotificationSchedule::Entry NotificationSchedule::ReadEntry(const Table& table) {
    const std::optional<DateTime> due = DateTime::Parse(table["due"].String());
    // The dereference at the end relies on Fail not returning.
    if (!due) table["due"].Fail("expected a date and time");

    Notification notification;
    notification.id = table["id"].Int();
    // Zero stands for a notification that does not repeat.
    notification.repeatPeriod =
        std::chrono::milliseconds(table["repeatMs"].IntBetween(0, std::numeric_limits<int>::max()));
    notification.title = table["title"].String();
    notification.message = table["message"].String();
    notification.actions = table["actions"].ListOf(ReadAction);
    return {*due, std::move(notification)};
}

bool NotificationSchedule::CollectDue() {
    if (scheduled_.empty()) return false;
    const DateTime now = Current<Clock>().Now();
    bool wasAnyDue = false;
    // The exchange empties the list, so that it can be filled again while the loop goes through
    // the old entries.
    for (const Entry& entry : std::exchange(scheduled_, {})) {
        // An entry due exactly now counts as due.
        if (entry.due > now) {
            scheduled_.push_back(entry);
            continue;
        }
        wasAnyDue = true;
        // Replaces an earlier miss with the same id, so a repeating notification waits there once.
        Erase(missed_, entry.notification.id);
        missed_.push_back(entry);
        if (const double period = InSeconds(entry.notification.repeatPeriod); period > 0) {
            // Keeps the original rhythm: with a period of 60 seconds and a due time 150 seconds
            // ago, the remainder is 30, and the next one comes in 30 seconds. With a remainder of
            // 0 it comes a full period from now, so it lies in the future.
            const double untilNext = period - std::fmod(now.SecondsSince(entry.due), period);
            scheduled_.push_back({now.AddSeconds(untilNext), entry.notification});
        }
    }
    return wasAnyDue;
}

void NotificationSchedule::Save() const {
    const OrderedJson document{{"scheduled", ToJson(scheduled_)}, {"missed", ToJson(missed_)}};
    // The task owns its text and its file, so it depends neither on later changes to the lists nor
    // on this object's lifetime.
    Current<Tasks>().Start("notifications", [file = SafeFile(file_), text = document.dump(2)]() mutable {
        try {
            file.Replace(text);
        } catch (const std::system_error& error) {
            Log::Warning("The notifications could not be stored: {}", error.what());
        }
    });
}

}  // namespace brevanta
