/*
 * Turns time away into material, either at once or through a popup that can multiply it. Check
 * runs at the end of the first frame and at each later return of focus, and it settles both the
 * stamped absence and the time spent in a room. A long absence becomes an offer in offered_, which
 * stays there until a claim reaches PayOffer. PayOffer empties it, pays the machines and clears
 * the stamp, so one absence is paid once. Losing focus or being disabled asks the ServiceCenter
 * for a new stamp.
 */
#include "factory/checking_gold_offline.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/analytics/my_appmetrica.h"
#include "core/preference_keys.h"
#include "core/record/time_text.h"
#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "factory/factory_manager.h"
#include "factory/factory_scene_ui.h"
#include "factory/machines/factory_machine.h"
#include "factory/prestige/prestige_popup.h"
#include "factory/top_bar.h"
#include "platform/preferences.h"
#include "shop/boosters.h"
#include "shop/my_money.h"
#include "shop/offers/membership.h"
#include "tutorial/tutorial.h"
#include "ui/duration_text.h"
#include "ui/flying_icon.h"
#include "ui/template_list.h"

namespace brevanta {
namespace {

// Names the same placement when the video is requested and when it is logged.
constexpr const char* kPlacement = "x2_offline_earning";
/// The one step of the tutorial during which the popup may open.
constexpr int kFreePlayStep = 51;
constexpr float kPlainClaimDelay = 3;
constexpr float kFlyingScale = 0.5f;

// Counts from 0, unlike FactoryManager::Machine, which takes material numbers from 1.
FactoryMachine& Machine(int index) {
    return *FactoryManager::Instance()->factoryMachines[index];
}

// The caller picks the MachineProduction method that credits the time: AddOfflineTime for an
// absence, AddOfflineTimeFull for time in a room.
void PayMachines(void (MachineProduction::*add)(float), double seconds) {
    // The machines of a map that is being left must not fill the stores of the next.
    if (PrestigePopup::IsMoving()) return;
    for (int i = 0; i < kMaterialCount; ++i) (*Machine(i).production.*add)(static_cast<float>(seconds));
    Tracking().UpdateObject(Player().material);
}

/// The copy goes too: a restored backup would take the stamp from it and be paid again.
void ClearStamp() {
    Player().factoryOfflineTimer.clear();
    Current<Preferences>().SetString(preference::kFactoryOfflineTimer, "");
}

void Report(TRACKINGEVENTS event) {
    ServiceCenter::Instance()->AnalyticTracking(event);
}

void Fly(const Object& original, Vec2 from, float scale, const Object& target) {
    Object& icon = CopyIcon(original, *FactorySceneUI::Instance()->effects, from);
    icon.SetScale(scale);
    if (icon.ChildCount() > 0) icon.Child(0).Destroy();
    FlyIcon(icon, target.Position(), {.bowsSideways = false});
}

}  // namespace

void CheckingGoldOffline::OnStart() {
    // By then the machines have their levels.
    CallAfter(EndOfFrame{}, [this] {
        // Until this is set, a return of focus does not check, since the machines might not have
        // their levels yet.
        bStart = true;
        Check();
    });
}

void CheckingGoldOffline::OnFocus(bool hasFocus) {
    if (!hasFocus) ServiceCenter::Instance()->StampFactoryOfflineTimer();
    SetPaused(!hasFocus);
    if (hasFocus && bStart) Check();
}

void CheckingGoldOffline::OnDisable() {
    if (const Handle<ServiceCenter> hub = ServiceCenter::Instance()) hub->StampFactoryOfflineTimer();
}

void CheckingGoldOffline::OnDestroy() {
    // The next scene has nothing that would start the time again.
    if (isPaused_) SetPaused(false);
}

// Resuming sets both scales to 1, whatever they were before, so another speed set elsewhere does
// not survive a loss of focus.
void CheckingGoldOffline::SetPaused(bool paused) {
    isPaused_ = paused;
    Current<Clock>().timeScale = Current<Tweens>().timeScale = paused ? 0 : 1;
}

void CheckingGoldOffline::Check() {
    CheckClosedTime();
    // The room time is zeroed as it is read, so the next Check cannot pay it again. One second or
    // less is dropped.
    const float inRoom = std::exchange(Player().roomOfflineTime, 0);
    if (inRoom > 1) PayMachines(&MachineProduction::AddOfflineTimeFull, inRoom);
}

void CheckingGoldOffline::CheckClosedTime() {
    // This is a reference into the record, so it has to be tested before ClearStamp empties it.
    // The seconds are kept between the standing offer, or 0, and eight hours: ten hours away count
    // as 28800, and a clock set back gives 0 or leaves an offer of 3600 as it was.
    const std::string& stamp = Player().factoryOfflineTimer;
    // What has been offered stays on offer, whatever the clock says now.
    const double seconds = std::clamp(SecondsPassed(stamp), offered_.value_or(0), kLongestPaid);
    const bool mayAsk = tutorial::IsDone() || tutorial::CurrentStep() == kFreePlayStep;
    // An absence of 46 seconds opens the popup and one of 45 is paid at once. While the tutorial
    // forbids asking, long ones are paid at once too. A standing offer goes back to the popup in
    // either case, so it is not paid behind the player's back.
    if (offered_ || (mayAsk && seconds > kLongestUnasked)) return ShowPopup(seconds);

    if (!stamp.empty()) PayMachines(&MachineProduction::AddOfflineTime, seconds);
    ClearStamp();
}

// This can run again while the popup is open, when focus returns before a claim. It then replaces
// the offer with one at least as long and starts the wait for the plain claim afresh.
void CheckingGoldOffline::ShowPopup(double seconds) {
    offered_ = seconds;
    PlaySound(&SoundManager::popupSound);
    noticeText->SetActive(OutputBoosterSum(Player()) == 0);
    timeAwayText->SetText("Time away: " + SpacedDuration(seconds) +
                          (seconds < kLongestPaid ? "" : " or more"));
    ShowEarnings(materialTexts, seconds);
    // The first material keeps its tile even when its machine is at level 0; the others need a
    // machine that has been built.
    for (int i = 0; i < kMaterialCount; ++i)
        materialImages[i]->Parent()->SetActive(i == 0 || Machine(i).currentLevel > 0);
    gemX2Button->SetInteractable(Player().gem.value >= kGems);
    offLineGoldPopup->SetActive(true);

    AllowPlainClaim(false);
    // Without this, the sequence of an earlier showing could bring the plain claim back before the
    // new delay is over.
    Current<Tweens>().Stop(*claimButton);
    Tween::Sequence(*claimButton).AppendInterval(kPlainClaimDelay).OnComplete([this] {
        AllowPlainClaim(true);
    });
    Report(TRACKINGEVENTS::OfflineEarning_Popup_show);
}

void CheckingGoldOffline::AllowPlainClaim(bool allowed) {
    claimButton->Owner().SetActive(allowed);
    closeButton->Owner().SetActive(allowed);
}

void CheckingGoldOffline::Claim() {
    PlaySound(&SoundManager::buttonSound);
    // PayOffer empties offered_, so a second tap on the button ends here and pays nothing.
    if (!offered_) return;
    PayOffer(1);
    ShowMaterialFlyFx();
    Report(TRACKINGEVENTS::OfflineEarning_Claim);
}

void CheckingGoldOffline::ClaimDoubleForGems() {
    PlaySound(&SoundManager::buttonSound);
    // The gems are counted again here because the button's state was set when the popup opened and
    // may be out of date.
    if (!offered_ || Player().gem.value < kGems) return;
    Player().gem.value -= kGems;
    Tracking().UpdateObject(Player().gem);
    PayOffer(2);
    ShowMaterialFlyFx();
    Report(TRACKINGEVENTS::OfflineEarning_X2_Gem);
}

void CheckingGoldOffline::WatchVideo(int multiple) {
    PlaySound(&SoundManager::buttonSound);
    // The reward arrives later, when this component or the offer may be gone. The handle and
    // offered_ are therefore tested at that moment, and a claim made in the meantime leaves
    // nothing to pay twice.
    const auto reward = [self = Handle(*this), multiple] {
        if (self && self->offered_) self->OnVideoWatched(multiple);
    };
    MyMoney::Instance()->ShowVideoReward(reward, {}, kPlacement);
}

void CheckingGoldOffline::OnVideoWatched(int multiple) {
    // The amounts have to be written before PayOffer, which empties offered_; afterwards they
    // would be worked out for 0 seconds.
    ShowEarnings(x2MaterialTexts, multiple * offered_.value_or(0));
    PayOffer(multiple);
    if (multiple == 2) {
        // The sum is made in double, where it cannot overflow as it could in int for a player
        // close to the largest number of gems.
        Player().gem.value = SaturateToInt(static_cast<double>(Player().gem.value) + kGems);
        Tracking().UpdateObject(Player().gem);
    }
    Report(multiple == 2 ? TRACKINGEVENTS::OfflineEarning_X2_Watch_Video
                         : TRACKINGEVENTS::OfflineEarning_X3_Watch_Video);
    MyAppmetrica::Instance()->LogAdsVideo(kPlacement);
    ShowCongratulation(multiple);
}

void CheckingGoldOffline::ShowEarnings(const PerMaterial<Handle<Text>>& texts, double seconds) {
    for (int i = 0; i < kMaterialCount; ++i)
        texts[i]->SetText(FormatAmount(Machine(i).production->GetOfflineResult(static_cast<float>(seconds))));
}

void CheckingGoldOffline::PayOffer(int multiple) {
    PlaySound(&SoundManager::offlineEarningSound);
    // Callers must have tested offered_, as dereferencing an empty optional is undefined. The
    // multiple applies after the cap of eight hours, so a full offer of 28800 seconds tripled pays
    // for 86400.
    PayMachines(&MachineProduction::AddOfflineTime, multiple * *std::exchange(offered_, std::nullopt));
    offLineGoldPopup->SetActive(false);
    ClearStamp();
    if (const Handle<MembershipPanel> membership = MembershipPanel::Instance()) membership->OfferIfDue();
}

void CheckingGoldOffline::ShowCongratulation(int multiple) {
    congratulationText->SetText(fmt::format("<color=yellow>X{}</color> Offline Earning Success", multiple));
    for (int i = 0; i < kMaterialCount; ++i) x2MaterialImages[i]->SetActive(Machine(i).currentLevel > 0);
    // The last picture is the gems, which only the doubling video adds. ShowMaterialAndGemFlyFx
    // reads this state later to decide whether gems fly.
    x2MaterialImages.back()->SetActive(multiple == 2);
    offearnX2Congratulation->SetActive(true);
}

void CheckingGoldOffline::CloseCongratulation() {
    // The icons are copied from the panel's pictures and take their places, so they set off before
    // the panel is hidden.
    ShowMaterialAndGemFlyFx();
    offearnX2Congratulation->SetActive(false);
}

void CheckingGoldOffline::ShowMaterialFlyFx() {
    FlyToMachines(materialImages, 3, 5);
}

void CheckingGoldOffline::ShowMaterialAndGemFlyFx() {
    // The array has one entry more than there are materials; FlyToMachines stops before that last
    // one, the gems.
    FlyToMachines(x2MaterialImages, 2, 3);
    if (x2MaterialImages.back()->IsActive()) FlyToGems(*x2MaterialImages.back(), 3, kFlyingScale);
}

void CheckingGoldOffline::ShowGemFlyFx() {
    FlyToGems(*gemFxObject, 5, 1);
}

void CheckingGoldOffline::FlyToMachines(std::span<const Handle<Object>> icons, int fewest, int most) {
    for (int i = 0; i < kMaterialCount; ++i) {
        if (Machine(i).currentLevel == 0) continue;
        for (int left = Current<Random>().Int(fewest, most + 1); left > 0; --left) {
            Fly(*icons[i], icons[i]->Position(), kFlyingScale, Machine(i).collector->resultImage->Owner());
        }
    }
    CallAfter(Seconds{0.8}, [] { PlaySound(&SoundManager::storageSound); });
}

void CheckingGoldOffline::FlyToGems(const Object& icon, int count, float scale) {
    const Object& counter = FactorySceneUI::Instance()->topBar->gemText->Owner();
    // Gems set off from the video button, whichever picture they are copied from.
    for (int i = 0; i < count; ++i) Fly(icon, adsX2Button->Owner().Position(), scale, counter);
}

}  // namespace brevanta
