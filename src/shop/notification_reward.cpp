/*
 * Draws one of three boosters when the service centre raises its reward event, adds it to the
 * player's stock and presents it in a panel. Panning is locked while the panel is up, so each
 * showing needs its `ClosePanel`.
 */
#include "shop/notification_reward.h"

#include <array>

#include <fmt/core.h>

#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "engine/base/random.h"
#include "shop/boosters.h"
#include "ui/cameras/camera_panning.h"
#include "ui/duration_text.h"

namespace brevanta {
namespace {

constexpr auto kPrizes = std::to_array<std::string_view>({"Booster_1.2", "Booster_2.2", "Booster_4.2"});

std::string EffectOf(const Booster& booster) {
    const std::string duration = WordedDuration(booster.time);
    return booster.directUse ? fmt::format("The coins of {}", duration)
                             : fmt::format("x{} for {}", booster.x, duration);
}

}  // namespace

void NotificationReward::OnStart() {
    ServiceCenter::Instance()->notificationRewardDue.Add(*this, [this] { ShowNotificationRewardPanel(); });
}

void NotificationReward::ShowNotificationRewardPanel() {
    const std::string_view id = kPrizes.at(Current<Random>().Int(0, std::ssize(kPrizes)));
    const Booster* booster = Current<BoosterScriptable>().Find(id);
    // An id missing from the booster table ends here, before anything is given or locked.
    if (!booster) return;
    // Paid before the panel appears, so closing the panel has nothing left to give.
    AddBoosterHave(id);

    LockPanning();
    picture->sprite = booster->sprite;
    nameText->SetText(BoosterName(KindOfBooster(id)));
    effectText->SetText(EffectOf(*booster));
    notificationRewardPanel->SetActive(true);
    PlaySound(&SoundManager::popupSound);
}

void NotificationReward::ClosePanel() {
    UnlockPanning();
    notificationRewardPanel->SetActive(false);
}

}  // namespace brevanta
