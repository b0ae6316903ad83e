#include "room/room_hud.h"

#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "engine/anim/tween.h"
#include "platform/http_client.h"
#include "platform/web_address.h"
#include "room/sharing/picture_files.h"
#include "ui/number_text.h"
#include "ui/template_list.h"

namespace brevanta {
namespace {

constexpr std::string_view kFileScheme = "file://";

std::shared_ptr<const HttpReply> Download(const std::string& address) {
    return Current<HttpClient>().Send({address});
}

}  // namespace

void RoomHud::UpdatePlayerAvatar(SpriteRef picture) {
    if (playerAvatarImage && picture) playerAvatarImage->sprite = std::move(picture);
}

void RoomHud::UpdatePlayerName(std::string_view playerName) {
    if (playerNameText) playerNameText->SetText(playerName);
}

Routine RoomHud::GetAvatar() {
    const std::string address = Player().avatarUrl;
    if (address.starts_with(kFileScheme)) UpdatePlayerAvatar(ReadPicture(address.substr(kFileScheme.size())));
    if (!IsWebAddress(address)) co_return;
    const std::shared_ptr<const HttpReply> reply = Download(address);
    while (!reply->isDone) co_yield NextFrame{};
    UpdatePlayerAvatar(SpriteFromPng(reply->body));
}

void RoomHud::UpdateInfo() {
    if (goldText) goldText->SetText(FormatAmount(Player().gold.value));
    UpdatePlayerName(Player().playerName);
}

void RoomHud::UpdateHouseValue() {
    if (!playerLevelText) return;
    const ServiceCenter& hub = *ServiceCenter::Instance();
    const double value = Player().houseValue.value;
    playerLevelText->SetText(std::to_string(hub.GetCurrentHouseValueLevel()));
    playerExpText->SetText(FormatDecimal(value) + '/' + FormatDecimal(hub.currentMaxHouseValue));
    Current<Tweens>().Stop(*playerExpBarImage);
    Tween::Fill(*playerExpBarImage, hub.GetHouseValueProgress(value), 1);
}

void RoomHud::PlaySubCoinFx() {
    PlaySound(&SoundManager::getCoinSound);
    if (!goldText) return;
    Object& label = goldText->Owner();
    Current<Tweens>().Stop(label);
    Tween::PunchScale(label, {0, -0.5f}, 1, 3, 0.468f).OnStop([&label] { label.SetScale(1); });
}

}  // namespace brevanta
