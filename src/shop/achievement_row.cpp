/*
 * Draws one achievement: its picture, the next tier's target and reward, and how far the counter
 * has come. The name, visibility and button state are set even for a row that ends up hidden, as
 * the popup looks rows up by name and sorts them by that button; the remaining parts are filled in
 * for a listed row only.
 */
#include "shop/achievement_row.h"

#include <fmt/core.h>

#include "core/service_center.h"
#include "shop/boosters.h"
#include "ui/duration_text.h"
#include "ui/materials.h"
#include "ui/number_text.h"
#include "ui/template_list.h"

namespace brevanta {
namespace {

std::string PictureOf(AchievementType type) {
    using enum Achievement::AchievementType;
    // Both types of a material share its picture; 0, for a type without a material, goes on to the
    // switch.
    if (const int material = MaterialOfAchievement(type)) return MaterialIcon(material);
    switch (type) {
        case BuyMachine: return "orders/hammer";
        case FulfillNormalOrder: return "orders/paper";
        case DeliverSpecialOrder: return "kit/icon/house";
        case UpgradeGarden1: return "kit/icon/upgrades";
        case UpgradeGarden2: return "kit/icon/coins";
        case UpgradeGarden3: return "kit/icon/output";
        case UpgradeGarden4: return "kit/icon/moon";
        case UseBoosterCard: return "kit/icon/booster";
        case WatchAds: return "kit/icon/video";
        case Share: return "kit/icon/camera";
        default: return "kit/icon/friends";
    }
}

}  // namespace

void AchievementRow::Show(const Achievement& achievement, const AchievementData& progress) {
    const AchievementType type = achievement.achievementType;
    const bool isListed = achievement.IsListed(progress, Player().machineStorage);
    const bool isClaimable = isListed && achievement.IsClaimable(progress);
    Owner().name = AchievementId(type);
    Owner().SetActive(isListed);
    claimButton->SetInteractable(isClaimable);
    // A listed achievement has a tier left, which is what keeps the lookup by progress.rewarded
    // below in range.
    if (!isListed) return;

    const AchievementReward& tier = achievement.achievementReward[progress.rewarded];
    const std::string target = FormatAmount(tier.target);
    const int material = MaterialOfAchievement(type);
    background->sprite = LoadSprite(isClaimable ? "kit/card_good" : "kit/card");
    icon->sprite = LoadSprite(PictureOf(type));
    // The test for 0 has to come first, because UpgradeMachineAchievement throws for that number.
    upgradeMark->SetActive(material != 0 && type == UpgradeMachineAchievement(material));
    nameText->SetText(achievement.name);
    descriptionText->SetText(FillIn(achievement.description, 'X', target));
    // rewarded counts the claimed tiers, so with 0 of 3 claimed this reads "Tier 1 of 3".
    tierText->SetText(
        fmt::format("Tier {} of {}", progress.rewarded + 1, achievement.achievementReward.size()));
    progressBar->SetBarValue(SaturateToFloat(progress.count / tier.target),
                             FormatAmount(progress.count) + '/' + target);
    ShowReward(tier);
}

void AchievementRow::ShowReward(const AchievementReward& tier) {
    // When no booster is found, the booster part is hidden and its image and texts keep their old
    // contents.
    const Booster* booster = Current<BoosterScriptable>().Find(tier.BoosterId());
    rewardGem->SetActive(tier.achievementRewardType == AchievementReward::AchievementRewardType::Gem);
    gemText->SetText(fmt::format("x{}", tier.rewardNumber));
    rewardBooster->SetActive(booster != nullptr);
    if (!booster) return;

    const BoosterKind kind = KindOfBooster(booster->id);
    boosterImage->sprite = booster->sprite;
    timerText->SetText(ShortDuration(booster->time));
    xNumberText->Owner().SetActive(kind == BoosterKind::Output || kind == BoosterKind::AutoTap);
    xNumberText->SetText(fmt::format("x{}", booster->x));
}

}  // namespace brevanta
