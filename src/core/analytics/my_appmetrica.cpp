/*
 * Turns calls from the game into named events with parameters, and passes them all through
 * ReportEvent to the reporting service. Nothing is stored or filtered here, so a repeated call is
 * a repeated report. The event and parameter names are plain strings that the receiving side sees,
 * so changing one splits its statistics.
 */
#include "core/analytics/my_appmetrica.h"

namespace brevanta {
namespace {

// The advertisement reports all carry this fixed value; no connection is tested here.
constexpr int kConnected = 1;

// The result goes with the event: "success" for available, "start" for started and "watched" for
// watch.
ReportingAnalytics::Parameters AdParameters(const char* type, const std::string& placement,
                                            const char* result) {
    return {{"ad_type", type}, {"placement", placement}, {"result", result}, {"connection", kConnected}};
}

}  // namespace

// Reaching a level also finishes the one below: 5 sends level_start 5 and level_finish 4. Level 1
// sends only its start, as there is no level 0 to finish.
void MyAppmetrica::LogLevelUp(int level) {
    ReportEvent("level_start", {{"level", level}});
    if (level >= 2) ReportEvent("level_finish", {{"level", level - 1}});
}

void MyAppmetrica::LogAdsInterstitialWatch(const std::string& placement) {
    ReportEvent("video_ads_watch", {{"ad_type", "interstitial"},
                                    {"result", "watched"},
                                    {"connection", kConnected},
                                    {"placement", placement}});
}

void MyAppmetrica::LogAdsInterstitialAvailable(const std::string& /*placement*/) {
    ReportEvent("video_ads_available",
                {{"ad_type", "interstitial"}, {"result", "success"}, {"connection", kConnected}});
}

void MyAppmetrica::LogAdsInterstitialStarted(const std::string& placement) {
    ReportEvent("video_ads_started", AdParameters("interstitial", placement, "start"));
}

void MyAppmetrica::LogAdsVideo(const std::string& placement) {
    ReportEvent("video_ads_watch", AdParameters("rewarded", placement, "watched"));
}

void MyAppmetrica::LogAdsVideoAvailable(const std::string& placement) {
    ReportEvent("video_ads_available", AdParameters("rewarded", placement, "success"));
}

void MyAppmetrica::LogAdsVideoStarted(const std::string& placement) {
    ReportEvent("video_ads_started", AdParameters("rewarded", placement, "start"));
}

// The price is sent as the text it arrives as, without parsing or rounding.
void MyAppmetrica::LogPayment(const std::string& packageID, const std::string& currentcy,
                              const std::string& price, const std::string& type) {
    ReportEvent("payment_succeed",
                {{"inapp_id", packageID}, {"currency", currentcy}, {"price", price}, {"inapp_type", type}});
}

// Machines are reported under the name of skins, in the event as well as in its parameter.
void MyAppmetrica::LogMachineUnlock(const std::string& machineName, const std::string& type) {
    ReportEvent("skin_unlock", {{"skin_name", machineName}, {"unlock_type", type}});
}

void MyAppmetrica::LogRateUs(int rate) {
    ReportEvent("rate_us", {{"show_reason", "new_player"}, {"rate_result", rate}});
}

void MyAppmetrica::ReportEvent(std::string_view message, const ReportingAnalytics::Parameters& parameters) {
    Current<ReportingAnalytics>().ReportEvent(message, parameters);
}

}  // namespace brevanta
