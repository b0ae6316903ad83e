#pragma once

#include <string>
#include <string_view>

#include "core/singletons.h"
#include "platform/analytics.h"

namespace brevanta {

/// Words the game's reports of levels, advertisements and payments for the reporting analytics.
class MyAppmetrica : public MySingleton<MyAppmetrica> {
public:
    void LogLevelUp(int level);

    void LogAdsInterstitialWatch(const std::string& placement);
    /// This report alone leaves the placement out.
    void LogAdsInterstitialAvailable(const std::string& placement);
    void LogAdsInterstitialStarted(const std::string& placement);
    void LogAdsVideo(const std::string& placement);
    void LogAdsVideoAvailable(const std::string& placement);
    void LogAdsVideoStarted(const std::string& placement);

    void LogPayment(const std::string& packageID, const std::string& currentcy, const std::string& price,
                    const std::string& type);
    void LogMachineUnlock(const std::string& machineName, const std::string& type);
    void LogRateUs(int rate);

    void ReportEvent(std::string_view message, const ReportingAnalytics::Parameters& parameters = {});
};

}  // namespace brevanta
