#pragma once

#include <filesystem>

#include "platform/cloud_service.h"
#include "platform/stand_ins/service_mode.h"

namespace brevanta {

class Database;

/// A cloud service whose accounts are an SQLite file. When it is unavailable every request times out; when it
/// is failing every request is refused.
class TestCloud final : public CloudService {
public:
    TestCloud(std::filesystem::path file, ServiceMode startMode) : mode(startMode), file_(std::move(file)) {}

    void LoginWithCustomId(std::string customId, std::function<void(const std::string&)> done,
                           OnFailure failed) override;
    [[nodiscard]] bool IsLoggedIn() const override { return !accountId_.empty(); }
    void GetUserData(std::string accountId, std::function<void(const Entries&)> done,
                     OnFailure failed) override;
    void UpdateUserData(std::string key, std::string value, OnDone done, OnFailure failed) override;
    void UpdateDisplayName(std::string name, OnDone done, OnFailure failed) override;
    void UpdateAvatarUrl(std::string address, OnDone done, OnFailure failed) override;

    ServiceMode mode;

private:
    /// `work` starts at once, in the background; only the answer is late.
    void Request(std::string operation, std::function<Entries(Database&)> work,
                 std::function<void(const Entries&)> done, OnFailure failed);
    /// `sql` gets the account's id, `value` and `key`.
    void Change(std::string operation, const char* sql, std::string value, OnDone done, OnFailure failed,
                std::string key = "");

    std::filesystem::path file_;
    std::string accountId_;
};

}  // namespace brevanta
