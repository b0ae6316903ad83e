/*
 * Writes the player's record into whichever widgets the screen has, and passes logins and
 * invitations on to FBManager. Nothing here watches the record, so the update methods must be
 * called after it changes.
 */
#include "room/room_hud.h"

#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "engine/anim/tween.h"
#include "online/pictures.h"
#include "online/plain_text.h"
#include "online/social/fb_manager.h"
#include "ui/number_text.h"
#include "ui/template_list.h"

namespace brevanta {

void RoomHud::UpdatePlayerAvatar(SpriteRef picture) {
    // Without a new picture the old one stays.
    if (playerAvatarImage && picture) playerAvatarImage->sprite = std::move(picture);
}

void RoomHud::UpdatePlayerName(std::string_view playerName) {
    if (playerNameText) ShowPlainText(*playerNameText, playerName);
}

Routine RoomHud::GetAvatar() {
    // The callback keeps a pointer to this component, which must still exist when the picture
    // arrives.
    return DownloadAvatar([this](SpriteRef picture) { UpdatePlayerAvatar(std::move(picture)); });
}

void RoomHud::LoginFacebook() {
    FBManager::Instance()->Login();
}

void RoomHud::InviteFriend2() {
    FBManager::Instance()->FacebookGameRequest();
}

void RoomHud::InviteFriend3() {
    FBManager::Instance()->FacebookGameRequest2();
}

void RoomHud::InviteFriend4() {
    FBManager::Instance()->FacebookGameRequest3();
}

void RoomHud::UpdateInfo() {
    if (goldText) goldText->SetText(FormatAmount(Player().gold.value));
    UpdatePlayerName(Player().playerName);
}

void RoomHud::UpdateHouseValue() {
    // The level text answers for all three widgets, as the other two are used without a check.
    if (!playerLevelText) return;
    const ServiceCenter& hub = *ServiceCenter::Instance();
    const double value = Player().houseValue.value;
    playerLevelText->SetText(std::to_string(hub.GetCurrentHouseValueLevel()));
    playerExpText->SetText(FormatDecimal(value) + '/' + FormatDecimal(hub.currentMaxHouseValue));
    // Ends a fill still under way, so that two tweens do not pull at the same bar.
    Current<Tweens>().Stop(*playerExpBarImage);
    Tween::Fill(*playerExpBarImage, hub.GetHouseValueProgress(value), 1);
}

void RoomHud::PlaySubCoinFx() {
    PlaySound(&SoundManager::getCoinSound);
    if (!goldText) return;
    Object& label = goldText->Owner();
    // Coins may be spent again before the last punch is over. Its OnStop puts the scale back to 1,
    // so the new punch does not start from a distorted label.
    Current<Tweens>().Stop(label);
    Tween::PunchScale(label, {0, -0.5f}, 1, 3, 0.468f).OnStop([&label] { label.SetScale(1); });
}

}  // namespace brevanta
