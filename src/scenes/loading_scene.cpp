/*
 * Creates the long-lived services, then the title with its progress bar, then the overlay. The
 * services come first, so GameLoading starts with them already made. RemoteSettingConsumer
 * collects readers, small functions that are asked for a service's state; AddOnlineServices
 * receives the consumer, and the ads' readiness is added to it here.
 */
#include "scenes/loading_scene.h"

#include "core/analytics/my_appflyer.h"
#include "core/analytics/remote_setting_consumer.h"
#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "engine/gfx/canvas.h"
#include "scenes/notification_banner_screen.h"
#include "scenes/online/online_services.h"
#include "scenes/overlay.h"
#include "scenes/test_service_screens.h"
#include "shop/ads_manager.h"
#include "shop/my_money.h"
#include "shop/purchaser.h"
#include "ui/game_loading.h"
#include "ui/kit/kit.h"

namespace brevanta {
namespace {

using namespace kit;

/// They make themselves when first asked for, and need a moment to reach their services.
void AddShopServices() {
    MyMoney::Instance();
    AdsManager::Instance();
    Purchaser::Instance();
    AddTestServiceScreens();
}

void AddServices() {
    Object::Create("ServiceCenter").Add<ServiceCenter>();
    AddSoundManager();
    AddShopServices();
    AddNotificationBanner();

    Object& startUp = Object::Create("StartUp");
    startUp.Add<MyAppflyer>();
    RemoteSettingConsumer& consumer = startUp.Add<RemoteSettingConsumer>();
    AddOnlineServices(consumer);
    // A function and not a plain value, because the ads are hardly ready at this moment: Ready is
    // read anew whenever the consumer calls it.
    consumer.readers.emplace_back([] { return AdsManager::Instance()->Ready; });
}

void AddTitle() {
    Object& screen = Object::Create("GameLoading").Add<Canvas>().Owner();
    Picture(screen, "Background", "title/background");
    Bob(Picture(screen, "Cloud1", "title/cloud_1", {{660, 410}}).Owner(), {110, 0}, 9);
    Bob(Picture(screen, "Cloud2", "title/cloud_2", {{-540, 300}}).Owner(), {-90, 0}, 7);

    Object& logo = Bob(Picture(screen, "Logo", "brand/logo", {{0, 314}}).Owner(), {0, 12}, 1.6f);
    // The twinkle hangs on the logo itself and so moves up and down with it.
    Effect(logo, "Twinkle", Twinkle({900, 220}));

    Caption(screen, "Motto", "Make it. Ship it. Make it home.", {{0, 164}, {900, 60}, kBottom}, {44});
    const BarParts bar = Bar(screen, "progressBar", Tint::Orange, {{0, 90}, {900, 56}, kBottom});
    Caption(bar.root, "Text", "Loading...", {.size = {400, 48}}, {30});
    // GameLoading gets the finished bar through a PowerBar, so it can set the progress without
    // knowing the parts that the bar is drawn from.
    screen.Add<GameLoading>().progressBar = Drive<PowerBar>(bar);
}

}  // namespace

SceneDefinition LoadingScene() {
    return {[] {
        AddServices();
        AddTitle();
        AddOverlay();
    }};
}

}  // namespace brevanta
