/*
 * Builds the run's services and hands the outside ones over under the type of their interface, so
 * that code asking for an `AppStore` need not know which kind it got. The folders must be there
 * first, since they decide where the files go. The modes come from the settings, one for each
 * service that has them, so one can fail while the others work.
 */
#include "platform/stand_ins/stand_ins.h"

#include "engine/base/run.h"
#include "platform/curl_http_client.h"
#include "platform/folders.h"
#include "platform/settings.h"
#include "platform/stand_ins/local_analytics.h"
#include "platform/stand_ins/notification_schedule.h"
#include "platform/stand_ins/photo_folder.h"
#include "platform/stand_ins/remote_settings_file.h"
#include "platform/stand_ins/test_ads.h"
#include "platform/stand_ins/test_cloud.h"
#include "platform/stand_ins/test_game_service.h"
#include "platform/stand_ins/test_social_network.h"
#include "platform/stand_ins/test_store.h"

namespace brevanta {
namespace {

void ProvideOnlineServices(const Folders& folders, const Settings& settings) {
    Run::Provide<SocialNetwork>(std::make_unique<TestSocialNetwork>(folders.data / "social_login.json",
                                                                    ParseServiceMode(settings.testSocial)));
    Run::Provide<CloudService>(
        std::make_unique<TestCloud>(folders.services / "cloud.sqlite", ParseServiceMode(settings.testCloud)));
    // Only an empty domain brings in the local server. With a domain set, the plain `GameService`
    // is given that address and `testGameService` is not read.
    if (settings.domain.empty()) {
        Run::Provide<GameService>(std::make_unique<TestGameService>(
            folders.services / "game_service.sqlite", ParseServiceMode(settings.testGameService)));
    } else {
        Run::Provide(std::make_unique<GameService>(settings.domain));
    }
}

}  // namespace

void ProvideStandIns(LinkOpener::Browser browser) {
    const Folders& folders = Current<Folders>();
    // The settings must be provided before the first `Current<Settings>()` below, which the
    // advertisements, the store and the online services depend on.
    Run::Provide(std::make_unique<Settings>(Settings::Load(folders.data)));
    Run::Provide(std::make_unique<LinkOpener>(std::move(browser)));
    Run::Provide<ShareSheet>(std::make_unique<PhotoFolder>(folders.data / "Photos"));
    Run::Provide<HttpClient>(std::make_unique<CurlHttpClient>());
    Run::Provide<RemoteSettings>(
        std::make_unique<RemoteSettingsFile>(folders.services / "remote_settings.json"));
    Run::Provide<AdService>(std::make_unique<TestAds>(ParseServiceMode(Current<Settings>().testAds)));
    Run::Provide<AppStore>(std::make_unique<TestStore>(folders.data / "test_store.json",
                                                       ParseServiceMode(Current<Settings>().testStore)));
    ProvideOnlineServices(folders, Current<Settings>());
    ProvideLocalAnalytics(folders.services / "analytics.log");
    Run::Provide<LocalNotifications>(
        std::make_unique<NotificationSchedule>(folders.data / "notifications.json"));
}

}  // namespace brevanta
