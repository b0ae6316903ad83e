/*
 * Fills and shows the sharing dialog for an order, raises the event that asks for a post, and pays
 * gems once the post is reported. ShowSharePopup has to come first: it stores the room's id for
 * ShareToFB and re-arms the button that RewardShare checks.
 */
#include "room/sharing/share_popup.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "core/record/order_tables.h"
#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "platform/settings.h"
#include "platform/web_address.h"
#include "room/room_scene_ui.h"
#include "room/room_table.h"
#include "room/sharing/screenshot_camera.h"

namespace brevanta {

void SharePopup::ShowSharePopup(const FactoryOrderData& order) {
    roomId_ = order.roomName;
    // The id for tracking and the web address is in lower case, while the room table is searched
    // with the name as the order has it. The letters pass as unsigned char because tolower is
    // undefined for negative values.
    std::ranges::transform(roomId_, roomId_.begin(),
                           [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });

    const auto& customers = Current<CustomerDataScriptable>();
    if (const SpriteRef avatar = customers.AvatarOf(order.customerId)) customerImage->sprite = avatar;
    thanksText->SetText(fmt::format("{} loves it!", customers.NameOf(order.customerId)));
    if (const RoomLayout* room = Current<RoomTable>().Find(order.roomName))
        roomTitleText->SetText(room->title);

    popup->SetActive(true);
    PlaySound(&SoundManager::popupSound);
    shareButton->Owner().SetActive(!onShareWanted.IsEmpty());
    shareButton->SetInteractable(true);
    if (const auto camera = ScreenshotCamera::Instance()) roomImage->sprite = camera->GetScreenShotSprite();
}

void SharePopup::CloseSharePopup() {
    popup->SetActive(false);
    RoomSceneUI::Instance()->GotoMap();
}

void SharePopup::ShareToFB() {
    ServiceCenter& hub = *ServiceCenter::Instance();
    hub.AnalyticTracking(TRACKINGEVENTS::Share_Button);
    hub.AnalyticTracking("Share_" + roomId_);
    onShareWanted.Raise(Current<Settings>().roomPageAddress + "/?id=" + PercentEncoded(roomId_));
}

void SharePopup::RewardShare() {
    // The button's state doubles as the paid flag, so a second report pays nothing until the
    // dialog is shown again.
    if (!shareButton->IsInteractable()) return;
    shareButton->SetInteractable(false);
    // Added as double, so a balance near the largest int cannot overflow before it is clamped.
    Player().gem.value = SaturateToInt(static_cast<double>(Player().gem.value) + kShareGems);
    PlaySound(&SoundManager::getGemSound);
}

}  // namespace brevanta
