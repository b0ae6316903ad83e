#include "scenes/notification_banner_screen.h"

#include <limits>

#include "core/scene_names.h"
#include "engine/gfx/canvas.h"
#include "shop/offer_queue.h"
#include "ui/kit/kit.h"
#include "ui/notification_banner.h"

namespace brevanta {

// Builds the banner's canvas and panel and hands the changing parts to NotificationBanner, which
// also receives both buttons' presses. Title, message and button text start empty, for the
// component to fill in.
void AddNotificationBanner() {
    using namespace kit;
    // With the largest int as its sort order, no other canvas can be placed higher.
    constexpr int kAboveEverything = std::numeric_limits<int>::max();

    Object& overlay = Object::Create("NotificationBanner");
    overlay.Add<Canvas>(Canvas::Mode::Overlay, kAboveEverything);
    NotificationBanner& banner = overlay.Add<NotificationBanner>();
    banner.scene = scene::kFactory;
    // The function itself is handed over, not its result, so the banner can ask again at the
    // moment it wants to show.
    banner.isScreenFree = IsScreenFree;

    // Below the factory's top bar, whose counters stay in sight while it shows.
    Object& panel = Panel(overlay, "panel", {{0, -217}, {960, 210}, kTop}).Owner();
    banner.panel = panel;
    Picture(panel, "Icon", "kit/notify_icon_big", {{112, 3}, {128, 128}, kLeft});
    banner.titleText = Label(panel, "titleText", "", {{410, 46}, {420, 48}, kLeft}, {38, kLeft});
    banner.messageText = Paragraph(panel, "messageText", "", {{410, -20}, {420, 80}, kLeft}, {30, kTopLeft});

    Button& action = TextButton(panel, "actionButton", "", Tint::Green, {{-180, 0}, {240, 96}, kRight});
    action.onClick.Bind(banner, &NotificationBanner::PressAction);
    banner.actionButton = action;
    // TextButton returns the button and not its text, so the text is fetched as the first child. A
    // child put in front of it would break this.
    banner.actionText = action.Owner().Child(0).Require<Text>();

    Button& dismiss =
        Pressable(Picture(panel, "dismissButton", "kit/close", {{-18, -22}, {76, 76}, kTopRight}));
    dismiss.onClick.Bind(banner, &NotificationBanner::Dismiss);
}

}  // namespace brevanta
