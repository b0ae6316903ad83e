#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

namespace brevanta {

struct CloudFailure {
    /// For the log.
    [[nodiscard]] std::string Report() const { return operation + ": " + message; }

    std::string operation;
    /// It holds "Timeout" when the service did not answer in time.
    std::string message;
};

/// The service that keeps players' accounts and their data. Every request ends in one of its two callbacks,
/// in a later frame. One that is under way when the run ends is given `kQuitGrace` to arrive.
class CloudService {
public:
    using Entries = std::map<std::string, std::string>;
    using OnDone = std::function<void()>;
    using OnFailure = std::function<void(const CloudFailure&)>;

    static constexpr std::chrono::milliseconds kQuitGrace{2000};

    virtual ~CloudService() = default;

    /// Creates the account when there is none.
    virtual void LoginWithCustomId(std::string customId,
                                   std::function<void(const std::string& accountId)> done,
                                   OnFailure failed) = 0;
    [[nodiscard]] virtual bool IsLoggedIn() const = 0;

    virtual void GetUserData(std::string accountId, std::function<void(const Entries&)> done,
                             OnFailure failed) = 0;

    // These change the account that is logged in.
    virtual void UpdateUserData(std::string key, std::string value, OnDone done, OnFailure failed) = 0;
    virtual void UpdateDisplayName(std::string name, OnDone done, OnFailure failed) = 0;
    virtual void UpdateAvatarUrl(std::string address, OnDone done, OnFailure failed) = 0;

    /// The game's id at the service.
    std::string titleId;
    std::chrono::milliseconds requestTimeout{2000};
};

}  // namespace brevanta
