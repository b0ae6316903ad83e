#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace brevanta {

/// A service that counts events by their name alone, and takes none before it is ready.
class EventCounter {
public:
    virtual ~EventCounter() = default;

    [[nodiscard]] virtual bool IsReady() const = 0;
    virtual void LogEvent(std::string_view name) = 0;
};

/// The social network's app events, which are ready once the `SocialNetwork` is initialised.
class SocialAppEvents : public EventCounter {};

/// The event analytics service, which is ready while somebody holds its app.
class EventAnalytics : public EventCounter {
public:
    struct App {};

    /// Null when the service is not available on this device.
    [[nodiscard]] virtual std::shared_ptr<App> CheckDependencies() { return nullptr; }
};

/// The service that levels, advertisements and payments are reported to.
class ReportingAnalytics {
public:
    using Parameters = std::vector<std::pair<std::string, std::variant<int, std::string>>>;

    virtual ~ReportingAnalytics() = default;

    virtual void ReportEvent(std::string_view name, const Parameters& parameters) = 0;
};

/// The service that finds out what led to an install. The game starts it and tells it of purchases.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void Start(std::string_view developerKey, std::string_view appId) = 0;
    virtual void LogPurchase(const std::string& revenue, const std::string& currency) = 0;
};

}  // namespace brevanta
