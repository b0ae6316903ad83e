/*
 * Fills the achievements list with one row per table entry and pays out tiers from it. Rows are
 * made at the first showing and kept; a row's place in rows_, its table entry and the index bound
 * to its claim button stay the same number, whatever the order on screen. A showing refreshes the
 * rows, sorts them, and then places the ads item and perhaps scrolls, since those steps read the
 * new order. A claim pays, moves the record on by one tier and shows the list again.
 */
#include "shop/achievement_popup.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "engine/base/log.h"
#include "platform/preferences.h"
#include "shop/boosters.h"
#include "shop/my_money.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_manager.h"
#include "ui/cameras/camera_panning.h"
#include "ui/flying_icon.h"

namespace brevanta {
namespace {

using RewardType = AchievementReward::AchievementRewardType;

constexpr std::string_view kOpenedBefore = "FirstShowAchievement";
constexpr std::string_view kAutoTapClaimedBefore = "FirstBooster4";
constexpr float kBoosterFxSeconds = 0.666f;
/// The one whose first tier the tutorial has the player claim.
constexpr AchievementType kTaught = AchievementType::ProduceMaterial1;

const std::vector<Achievement>& Achievements() {
    return Current<AchievementScriptable>().achievements;
}

/// True only the first time that this install asks.
bool IsFirstTime(std::string_view key) {
    // Asking spends the key, so a caller has to put this last in its condition, after the tests
    // that decide whether the occasion counts at all.
    Preferences& preferences = Current<Preferences>();
    if (preferences.GetInt(key) >= 1) return false;
    preferences.SetInt(key, 1);
    return true;
}

// The effect plays on activation, so one that is still active must be switched off before it can
// start again. Its parent is what gets moved.
void Replay(Object& effect, const Object& from) {
    effect.SetActive(false);
    effect.Parent()->SetPosition(from.Position());
    effect.SetActive(true);
}

}  // namespace

void AchievementPopup::ShowPopup() {
    const bool wasShowing = IsShowing();
    LockPanning();
    popup->SetActive(true);
    PlaySound(&SoundManager::popupSound);
    totalCountText->SetText(fmt::format("Completed: {}", Player().totalAchievement));

    if (rows_.empty()) MakeRows();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i]->Show(Achievements()[i], AchievementProgress(Achievements()[i].achievementType));
    }
    OrderRows();
    PlaceAdsItem();

    // A refresh, such as the one after a claim, keeps the player's scroll position; an opening
    // goes back to the start.
    if (!wasShowing) list->SetNormalizedPosition(0);
    // The tutorial's mask lets nobody scroll to the row that it points at.
    const Object* taught = list->content->Find(AchievementId(kTaught));
    if (taught && !tutorial::IsDone() && AchievementProgress(kTaught).rewarded == 0) ScrollTo(*taught);

    if (firstShow)
        ServiceCenter::Instance()->AnalyticTracking(TRACKINGEVENTS::Popup_Achievement_TVAdsGem_Showed);
    firstShow = false;
}

void AchievementPopup::SelfShow() {
    firstShow = false;
    ShowPopup();
}

void AchievementPopup::ClosePopup() {
    UnlockPanning();
    PlaySound(&SoundManager::buttonSound);
    for (Object* closed : {&*getGemFx, &*getBoosterFx, &*popup}) closed->SetActive(false);
    PlaySound(&SoundManager::popupSound);
    firstShow = true;
    MyMoney::Instance()->ShowInterstitialAds();
}

Object* AchievementPopup::GetAchievementTransform(std::string_view transformName) const {
    const Object* row = list->content->Find(transformName);
    return row ? row->Find("ClaimButton") : nullptr;
}

// Leaves an unclaimed tier alone if the count already reaches its target. Otherwise the claimed
// tiers go back to 0 and a short count is lifted just past the target: with a target of 10, a
// count of 4 becomes 11, while a claimed record with a count of 50 keeps the 50.
void AchievementPopup::RecheckAchievement1() {
    const auto entry = std::ranges::find(Achievements(), kTaught, &Achievement::achievementType);
    if (entry == Achievements().end()) return;
    AchievementData& progress = AchievementProgress(kTaught);
    const double target = entry->achievementReward.front().target;
    const bool wasClaimed = progress.rewarded > 0;
    if (!wasClaimed && progress.count >= target) return;

    const char* finding = wasClaimed
                              ? "User had claim achievement ProduceMaterial1 before."
                              : "User don't have enoungh material to claim achievement ProduceMaterial1.";
    Log::Info("{}{}", finding, wasClaimed ? "" : fmt::format(" {}/{}", progress.count, target));
    progress.rewarded = 0;
    if (progress.count < target) progress.count = target + 1;
    Current<AchievementEvents>().changed.Raise();
    SelfShow();
    Log::Error("{}", finding);
}

void AchievementPopup::MakeRows() {
    for (std::size_t i = 0; i < Achievements().size(); ++i) {
        AchievementRow& row = rowTemplate->Owner().Clone(&*list->content).Require<AchievementRow>();
        row.claimButton->onClick.Bind(*this, &AchievementPopup::Claim, i);
        rows_.emplace_back(row);
    }
}

// Claimable rows go to the very front one after another, so later ones end above earlier ones; the
// rest are appended in table order. With places 0 to 3, of which 1 and 3 are claimable, the rows
// end as 3, 1, 0, 2. Hidden rows have a disabled button, so they sink with the rest.
void AchievementPopup::OrderRows() {
    std::vector<std::pair<int, Handle<AchievementRow>>> places;
    for (std::size_t i = 0; i < rows_.size(); ++i)
        places.emplace_back(Achievements()[i].siblingIndex, rows_[i]);
    std::ranges::stable_sort(places, {}, [](const auto& place) { return place.first; });
    for (const auto& [place, row] : places) {
        row->claimButton->IsInteractable() ? row->Owner().SetSiblingIndex(0)
                                           : row->Owner().SetAsLastSibling();
    }
}

void AchievementPopup::PlaceAdsItem() {
    adsItem->SetActive(false);
    // Hidden, the item cannot be found as the first active child; moved to the end, it does not
    // shift the index of the row it is to follow.
    adsItem->SetAsLastSibling();
    const auto& children = list->content->Children();
    const auto first = std::ranges::find_if(children, [](const auto& row) { return row->IsActive(); });
    // With no row in sight the key is not spent, so the item still stays hidden at the first
    // showing that has one.
    if (first == children.end() || IsFirstTime(kOpenedBefore)) return;
    adsItem->SetSiblingIndex((*first)->SiblingIndex() + 1);
    adsItem->SetActive(true);
}

// Treats the active children as equally tall: a row with 2 of its 4 active siblings above it gives
// 2 / 4 = 0.5, and the top row gives 0. A lone row also gives 0, without dividing by zero.
void AchievementPopup::ScrollTo(const Object& row) {
    float above = 0;
    float others = 0;
    for (const auto& other : list->content->Children()) {
        if (other.get() == &row) {
            above = others;
        } else if (other->IsActive()) {
            ++others;
        }
    }
    list->SetNormalizedPosition(others > 0 ? above / others : 0);
}

void AchievementPopup::Claim(std::size_t index) {
    const Achievement& achievement = Achievements()[index];
    AchievementData& progress = AchievementProgress(achievement.achievementType);
    if (!achievement.IsClaimable(progress)) return;

    PlaySound(&SoundManager::actionSound);
    const AchievementReward& tier = achievement.achievementReward[progress.rewarded];
    // Paid before the refresh, because the effects start from this row's reward icon, and SelfShow
    // rewrites the row for the next tier and may move it.
    if (tier.achievementRewardType == RewardType::Gem) {
        PayGems(tier.rewardNumber, *rows_[index]);
    } else {
        PayBooster(tier, *rows_[index]);
    }
    const bool wasTaught = ++progress.rewarded == 1 && achievement.achievementType == kTaught;
    Current<AchievementEvents>().changed.Raise();
    Player().totalAchievement = SaturateToInt(Player().totalAchievement + 1.0);
    SelfShow();
    if (wasTaught && !tutorial::IsDone())
        TutorialManager::Instance()->NextStepMySelf(nullptr, true, false, 0);
}

void AchievementPopup::PayGems(int gems, const AchievementRow& row) {
    // Added as a double, so that a purse near the top of int is capped and does not overflow.
    Player().gem.value = SaturateToInt(static_cast<double>(Player().gem.value) + gems);
    Tracking().UpdateObject(Player().gem);
    getGemText->SetText(fmt::format("+{}", gems));
    Replay(*getGemFx, *row.rewardGem);
}

void AchievementPopup::PayBooster(const AchievementReward& tier, const AchievementRow& row) {
    AddBoosterHave(tier.BoosterId());
    // The install's first Booster4 claim gives the card without the effect. Other rewards leave
    // the key alone.
    if (tier.achievementRewardType == RewardType::Booster4 && IsFirstTime(kAutoTapClaimedBefore)) return;
    Object& copy = CopyIcon(*row.rewardBooster, *getBoosterFx, getBoosterFx->Position());
    copy.DestroyAfter(kBoosterFxSeconds);
    Replay(*getBoosterFx, *row.rewardBooster);
}

}  // namespace brevanta
