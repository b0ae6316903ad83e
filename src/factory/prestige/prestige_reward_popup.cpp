/*
 * Grants a prestige reward and shows it after the scene has reloaded. GetPrestige writes the
 * reward into the record and sets a flag; CheckPrestige finds that flag in the new scene, lifts
 * the cover and opens the half that fits the step.
 */
#include "factory/prestige/prestige_reward_popup.h"

#include "core/scene_names.h"
#include "core/service_center.h"
#include "factory/prestige/prestige_rules.h"
#include "shop/boosters.h"
#include "ui/overlay/popup_manager.h"

namespace brevanta {
namespace {

constexpr float kUncoverSeconds = 2;

/// Outlasts the reload.
struct PrestigeNews {
    bool isPrestiged = false;
};

}  // namespace

void PrestigeRewardPopup::GetPrestige() {
    Current<PrestigeNews>().isPrestiged = true;
    PlayerData& player = Player();
    const auto& reward =
        prestige::IsMove(player.prestigeCount) ? prestige::kMoveReward : prestige::kEnhanceReward;
    for (std::string_view booster : reward.boosters) AddBoosterHave(booster);
    // Added as doubles, so a sum beyond the int range is capped instead of overflowing.
    player.gem.value = SaturateToInt(static_cast<double>(player.gem.value) + reward.gems);
}

void PrestigeRewardPopup::CheckPrestige() {
    // Reading also clears the flag, so one grant opens the popup once.
    if (!std::exchange(Current<PrestigeNews>().isPrestiged, false)) return;
    PopupManager::Instance()->loadingCover->Hide(scene::kFactory, kUncoverSeconds, 0);
    Owner().SetActive(true);
    (prestige::IsMove(Player().prestigeCount) ? moveNewCityReward : enhanceReward)->SetActive(true);
}

void PrestigeRewardPopup::OnStart() {
    AllowClosing(false);
    CallAfter(Seconds{kUncoverSeconds}, [this] { AllowClosing(true); });
}

void PrestigeRewardPopup::AllowClosing(bool allowed) {
    confirmBtn->SetInteractable(allowed);
    closeButton->SetInteractable(allowed);
}

}  // namespace brevanta
