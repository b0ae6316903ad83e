/*
 * Stands in for four analytics services by writing their events to one AnalyticsFile, each service
 * under its own label. ProvideLocalAnalytics hands the file and the services to the run, and the
 * services find the file through Current at each call instead of holding it. Event analytics also
 * records its names in SentEvents, a bounded queue that Take empties.
 */
#include "platform/stand_ins/local_analytics.h"

#include "engine/base/run.h"
#include "platform/analytics.h"
#include "platform/social_network.h"
#include "platform/stand_ins/analytics_file.h"

namespace brevanta {
namespace {

class LocalAppEvents final : public SocialAppEvents {
public:
    [[nodiscard]] bool IsReady() const override { return Current<SocialNetwork>().IsInitialized(); }
    void LogEvent(std::string_view name) override { Current<AnalyticsFile>().Write("social", name); }
};

class LocalEventAnalytics final : public EventAnalytics {
public:
    // The App is held only weakly, so the service is ready just as long as a caller keeps the
    // returned pointer. While one does, further calls return the same App; after that a new one is
    // made.
    [[nodiscard]] std::shared_ptr<App> CheckDependencies() override {
        const auto app = IsReady() ? app_.lock() : std::make_shared<App>();
        app_ = app;
        return app;
    }
    [[nodiscard]] bool IsReady() const override { return !app_.expired(); }
    void LogEvent(std::string_view name) override {
        Current<AnalyticsFile>().Write("events", name);
        Current<SentEvents>().Add(name);
    }

private:
    std::weak_ptr<App> app_;
};

class LocalReporting final : public ReportingAnalytics {
public:
    void ReportEvent(std::string_view name, const Parameters& parameters) override {
        Current<AnalyticsFile>().Write("reporting", name, parameters);
    }
};

class LocalAttribution final : public Attribution {
public:
    // Only the app id is written; the developer key stays out of the file.
    void Start(std::string_view /*developerKey*/, std::string_view appId) override {
        Current<AnalyticsFile>().Write("attribution", "start", {{"app_id", std::string(appId)}});
    }
    void LogPurchase(const std::string& revenue, const std::string& currency) override {
        Current<AnalyticsFile>().Write("attribution", "purchase",
                                       {{"revenue", revenue}, {"currency", currency}});
    }
};

}  // namespace

void SentEvents::Add(std::string_view name) {
    // When full, the oldest name makes room, so the queue stays bounded even if nobody calls Take.
    if (names_.size() == kMaxKept) names_.pop_front();
    names_.emplace_back(name);
}

std::vector<std::string> SentEvents::Take() {
    std::vector<std::string> taken(names_.begin(), names_.end());
    names_.clear();
    return taken;
}

void ProvideLocalAnalytics(const std::filesystem::path& file) {
    // The services write through this file, so it has to be in the run before the first event.
    Run::Provide(std::make_unique<AnalyticsFile>(file));
    Run::Provide<SocialAppEvents>(std::make_unique<LocalAppEvents>());
    Run::Provide<EventAnalytics>(std::make_unique<LocalEventAnalytics>());
    Run::Provide<ReportingAnalytics>(std::make_unique<LocalReporting>());
    Run::Provide<Attribution>(std::make_unique<LocalAttribution>());
}

}  // namespace brevanta
