#pragma once

#include <filesystem>
#include <vector>

#include "engine/base/date_time.h"
#include "platform/local_notifications.h"

namespace brevanta {

class Table;

/// Notifications for a system that shows none: the schedule is kept in a file, and what has come due waits
/// there until the game takes it. However often one came due in the meantime, it is handed over once.
class NotificationSchedule final : public LocalNotifications {
public:
    explicit NotificationSchedule(std::filesystem::path file);

    void Schedule(const Notification& notification) override;
    void Cancel(int id) override;
    /// One from an earlier run has only what a banner shows: its texts and its actions.
    std::optional<Notification> TakeMissed() override;

private:
    struct Entry {
        DateTime due;
        Notification notification;
    };

    static Entry ReadEntry(const Table& table);
    /// Whether anything was due.
    bool CollectDue();
    void Save() const;

    std::filesystem::path file_;
    std::vector<Entry> scheduled_;
    std::vector<Entry> missed_;
};

}  // namespace brevanta
