/*
 * Quotes the next prestige step and carries it out. ShowPopup fills in the figures, and a change
 * of gold refreshes the price and the button. Prestige pays, raises the count, starts the record
 * over if the step is a move, saves, and then raises the loading cover for the factory scene and
 * grants the reward. The order matters, since the price, the multiplier and the reward each depend
 * on the record as it stands at that moment.
 */
#include "factory/prestige/prestige_popup.h"

#include <fmt/core.h>

#include "core/scene_names.h"
#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "factory/map_table.h"
#include "factory/prestige/prestige_reward_popup.h"
#include "factory/prestige/prestige_rules.h"
#include "factory/top_bar.h"
#include "ui/overlay/popup_manager.h"
#include "ui/template_list.h"

namespace brevanta {
namespace {

constexpr double kSampleOrder = 500;
constexpr float kCoverSeconds = 2;
/// The time that the order map has to show the way to the new city.
constexpr float kMoveDelay = 4;

constexpr const char* kDescription =
    R"(Exchange your all <color="#32DB32">Coin and Machine</color> for <color="#32DB32">Better Value )"
    R"(Order</color> (Delivery and Pickup). <b>Enhance Orders</b> will increase <color="#32DB32">{}% value )"
    R"(of your Orders</color>.)";

void ReportMove(int count) {
    ServiceCenter& hub = *ServiceCenter::Instance();
    if (count == kPrestigesPerMap) {
        hub.AnalyticTracking(TRACKINGEVENTS::TUT4_Completed);
        hub.AnalyticTracking(TRACKINGEVENTS::Prestige_Map1_to_Map2);
    } else if (count == 2 * kPrestigesPerMap) {
        hub.AnalyticTracking(TRACKINGEVENTS::Prestige_Map2_to_Map3);
    }
}

void ReportEnhance(int count) {
    using enum TRACKINGEVENTS;
    constexpr TRACKINGEVENTS kByMap[][2] = {
        {Enhance_1_1, Enhance_1_2}, {Enhance_2_1, Enhance_2_2}, {Enhance_3_1, Enhance_3_2}};
    // Count 5 gives row 1, column 1. A multiple of three would give column -1, so a move must not
    // be reported here.
    ServiceCenter::Instance()->AnalyticTracking(
        kByMap[count / kPrestigesPerMap][count % kPrestigesPerMap - 1]);
}

}  // namespace

double PrestigePopup::GetPrestigeX() {
    return prestige::Multiplier(TopBar::GetCurrentGoldPerSec());
}

void PrestigePopup::OnStart() {
    // Gold can change while the popup is open, so the button must follow it.
    Tracking().AddTracking(Player().gold, *this, &PrestigePopup::ShowCost);
}

void PrestigePopup::ShowPopup(std::string_view title) {
    const double multiplier = GetPrestigeX();
    const int percent = SaturateToInt(multiplier * 100);
    titleText->SetText(title);
    prestigeText->SetText(fmt::format("+{}%", percent));
    descriptionText->SetText(fmt::format(kDescription, percent));
    numberLeftText->SetText(FormatAmount(kSampleOrder));
    // A multiplier of 0.25 shows +25% and turns the sample 500 into 625.
    numberRightText->SetText(FormatAmount((multiplier + 1) * kSampleOrder));
    ShowCost();
    popup->SetActive(true);
    PlaySound(&SoundManager::popupSound);
    IsDoingPrestige = false;
}

void PrestigePopup::ClosePopup() {
    PlaySound(&SoundManager::buttonSound);
    popup->SetActive(false);
    PlaySound(&SoundManager::popupSound);
}

void PrestigePopup::Prestige() {
    PlaySound(&SoundManager::buttonSound);
    PlayerData& player = Player();
    if (!prestige::CanStep(player)) return;
    // Paid before the count goes up, because the price is looked up by the count.
    player.gold.value -= prestige::Cost(player);
    Tracking().UpdateObject(player.gold);

    // Taken before StartOver, which resets the upgrade levels and other parts of the record that
    // is handed to the coin rate.
    const double multiplier = GetPrestigeX();
    const int count = ++player.prestigeCount;
    const bool isMove = prestige::IsMove(count);
    player.isOverPrestige = false;
    if (isMove) {
        Current<Tweens>().Stop("PickupOrderMainSequence");
        IsDoingPrestige = true;
        prestige::StartOver(player, multiplier);
        ReportMove(count);
    }
    ServiceCenter::Instance()->ThreadSavePlanB();

    if (isMove) {
        onMapReached.Raise(count / kPrestigesPerMap);
        ClosePopup();
    }
    PopupManager::Instance()->loadingCover->Show(scene::kFactory, kCoverSeconds, isMove ? kMoveDelay : 0);
    PrestigeRewardPopup::GetPrestige();
    if (!isMove) ReportEnhance(count);
}

void PrestigePopup::ShowCost() {
    const double cost = prestige::Cost(Player());
    costText->SetText(cost > 0 ? FormatAmount(cost) : "Free");
    // A free step still needs some coins, as CanStep asks for more than the price.
    confirmButton->SetInteractable(prestige::CanStep(Player()));
}

}  // namespace brevanta
