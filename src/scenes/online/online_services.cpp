/*
 * Creates the two service objects of the run, then adds the test screens and the cross promotion.
 */
#include "scenes/online/online_services.h"

#include "core/analytics/remote_setting_consumer.h"
#include "online/game_service/kiv_game_client.h"
#include "online/kiv_cross_promote.h"
#include "online/social/fb_manager.h"
#include "scenes/online/cross_promotion_screen.h"
#include "scenes/online/test_social_screens.h"

namespace brevanta {

void AddOnlineServices(RemoteSettingConsumer& consumer) {
    Object::Create("FBManager").Add<FBManager>();
    Object::Create("KivGameClient").Add<KivGameClient>();
    AddTestSocialScreens();
    AddCrossPromotion();
    // The panel is looked up at each call, so the reader answers true with no panel, and otherwise
    // whatever Ready says then.
    consumer.readers.emplace_back([] {
        const auto panel = KivCrossPromote::Instance();
        return !panel || panel->Ready;
    });
}

}  // namespace brevanta
