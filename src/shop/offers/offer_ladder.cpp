/*
 * Moves the player through a series of timed offers kept in the record. `offerCount` is the
 * current rung: 0 is the booster for gems, 1 to 3 are the starter variants and 4 to 6 the special
 * ones. `WaitForNextOffer` sleeps until the next rung is due, `Advance` opens its window, and
 * `ShowButton` starts a countdown that hides the button when the window ends. The separate pack
 * schedules write to the same windows and buttons, so both paths agree on what is open through
 * `OpenVariant`.
 */
#include "shop/offers/offer_ladder.h"

#include <algorithm>

#include "core/preference_keys.h"
#include "core/purse.h"
#include "core/record/time_text.h"
#include "core/service_center.h"
#include "platform/preferences.h"
#include "shop/ads_manager.h"
#include "shop/boosters.h"
#include "shop/offer_queue.h"
#include "tutorial/tutorial.h"
#include "ui/cameras/camera_panning.h"
#include "ui/duration_text.h"

namespace brevanta {
namespace {

constexpr double kHour = 3600;
constexpr double kUntilFirstPack = kHour, kBetweenPacks = 12 * kHour, kWindow = 2 * kHour;
constexpr int kLastRung = 2 * kOfferVariants;
// A pack's own schedule.
constexpr double kBetweenScheduledPacks = 24 * kHour, kScheduledWindow = 4 * kHour;

constexpr std::string_view kForcedChecksKey = "ForceShowStarterPack";
constexpr int kChecksPerForcedOffer = 3;

// An unset `nextOfferTimer` at rung 0 means the booster was not offered yet. Showing the offer
// sets the timer, which keeps it from coming up twice.
bool IsBoosterOfferDue() {
    const PlayerData& player = Player();
    return tutorial::IsDone() && player.offerCount == 0 && !IsTimeSet(player.nextOfferTimer) &&
           player.gem.value >= OfferLadder::kBoosterOfferGems;
}

// All conditions must hold: the third machine (index 2) unlocked, a booster bought, at least four
// idle bank visits and at most 59 gems.
bool IsWindowShopper() {
    constexpr int kThirdMachine = 2, kMostIdleVisits = 3, kEnoughGems = 60;
    const Preferences& preferences = Current<Preferences>();
    return tutorial::IsDone() && Player().machineStorage.unlocked[kThirdMachine] &&
           preferences.GetInt(preference::kBoughtBooster) == 1 &&
           preferences.GetInt(preference::kIdleBankVisits) > kMostIdleVisits &&
           Player().gem.value < kEnoughGems;
}

// Counts past the end repeat the last entry: with three entries, a count of 7 gives index 2. The
// sequence must not be empty, or `at` throws.
const std::string& VariantAt(const std::vector<std::string>& sequence, int showCount) {
    return sequence.at(std::min<std::size_t>(showCount, sequence.size() - 1));
}

}  // namespace

// `offerBought` is indexed by the rung at which something was bought, 0 being the booster offer.
// After buying the booster, for example, rungs 3 and 6 are passed over, so rung 2 is followed by
// 4.
bool IsRungSkipped(int rung, const std::array<bool, kOfferCount>& offerBought) {
    return (rung == 2 && offerBought[1]) || (rung == 3 && (offerBought[2] || offerBought[0])) ||
           (rung == 6 && offerBought[0]);
}

// Returns a reference into the record, so assigning to it or clearing it changes the saved state.
// The rows must keep the order of `Line` and the columns that of the variants.
std::string& OfferLadder::Window(Line line, int variant) {
    constexpr std::string PlayerData::*kWindows[][kOfferVariants] = {
        {&PlayerData::starterPackTimer, &PlayerData::starterPack1Timer, &PlayerData::starterPack2Timer},
        {&PlayerData::specialPackTimer, &PlayerData::specialPack1Timer, &PlayerData::specialPack2Timer}};
    return Player().*kWindows[static_cast<int>(line)][variant];
}

OfferLadder::Schedule OfferLadder::ScheduleOf(Line line) {
    PlayerData& player = Player();
    const AdsManager& sequences = *AdsManager::Instance();
    if (line == Line::Starter) {
        return {player.nextStarterPackTimer, player.starterPackFinish, player.starterPackShowCount,
                sequences.currentStarterPack};
    }
    return {player.nextSpecialPackTimer, player.specialPackFinish, player.specialPackShowCount,
            sequences.currentSpecialPack};
}

std::optional<int> OfferLadder::OpenVariant(Line line) {
    // Discounts are looked at before the plain pack, so a discount wins when both windows are
    // open. The search stops at the first open window and leaves the later ones untouched.
    for (const int variant : {1, 2, 0}) {
        std::string& window = Window(line, variant);
        if (SecondsLeft(window) >= 1) return variant;
        window.clear();
    }
    return std::nullopt;
}

void OfferLadder::CheckBoosterOffer() {
    if (!IsBoosterOfferDue()) return;
    WhenScreenIsFree(*boosterOfferPopup, [this] {
        // Gems may have been spent while the offer waited in the queue.
        if (!IsBoosterOfferDue()) return;
        boosterOfferPopup->SetActive(true);
        Player().nextOfferTimer = TimeFromNow(kUntilFirstPack);
        // The routine that led here has already ended. With the timer now set, a new one gets past
        // its first test and waits out the hour.
        Start();
    });
}

void OfferLadder::BuyBoosterOffer() {
    if (Player().gem.value < kBoosterOfferGems) return;
    AddBoosterHave(kOfferedBooster);
    AddGems(-kBoosterOfferGems);
    CloseBoosterOffer();
    Player().offerBought[0] = true;
}

Routine OfferLadder::WaitForNextOffer() {
    // Nothing to wait for yet: `CheckBoosterOffer` calls `Start` again once the popup has really
    // been shown.
    if (Player().offerCount == 0 && !IsTimeSet(Player().nextOfferTimer)) {
        CheckBoosterOffer();
        co_return;
    }
    // Windows opened in an earlier session may still be running, so their buttons return before
    // the wait begins.
    ShowButton(Line::Special);
    ShowButton(Line::Starter);
    // By the calendar, which also runs while the game is out of focus.
    while (SecondsLeft(Player().nextOfferTimer) >= 1) co_yield Seconds{1};
    // One rung for each wait: the one after it is taken at a later start of the factory.
    if (!Advance()) co_return;
    ShowButton(Line::Special);
    ShowButton(Line::Starter);
}

bool OfferLadder::Advance() {
    PlayerData& player = Player();
    player.nextOfferTimer.clear();
    do {
        // Adding in floating point and saturating keeps the count from overflowing, as it goes on
        // rising with later starts after the last rung.
        player.offerCount = SaturateToInt(player.offerCount + 1.0);
    } while (IsRungSkipped(player.offerCount, player.offerBought));
    if (player.offerCount > kLastRung) return false;

    // Rung 5 gives index 4, which is past the three starter variants, so it opens special variant
    // 4 % 3 = 1.
    const int index = player.offerCount - 1;
    player.nextOfferTimer = TimeFromNow(kBetweenPacks);
    Window(index < kOfferVariants ? Line::Starter : Line::Special, index % kOfferVariants) =
        TimeFromNow(kWindow);
    return true;
}

void OfferLadder::ShowButton(Line line) {
    if (const std::optional<int> variant = OpenVariant(line)) {
        // Restarting replaces a countdown that is already running, so a button never has two.
        RestartRoutine(ButtonOf(line).counting, CountingHideButton(line, *variant));
    } else {
        Stop(ButtonOf(line));
    }
}

Routine OfferLadder::CountingHideButton(Line line, int variant) {
    ButtonOf(line).button->SetActive(true);
    for (int look = 0; look < kOfferVariants; ++look) ButtonOf(line).looks[look]->SetActive(look == variant);

    // Also ends when another variant takes precedence, not just when this window runs out.
    while (OpenVariant(line) == variant) {
        ButtonOf(line).countdown->SetText(
            TwoUnitDuration(SecondsLeft(Window(line, variant)), LargestUnit::Hours));
        co_yield Seconds{1};
    }
    ButtonOf(line).button->SetActive(false);
}

// A stopped routine never reaches its own last line, so the button has to be hidden here.
void OfferLadder::Stop(PackButton& pack) {
    StopRoutine(pack.counting);
    pack.button->SetActive(false);
}

void OfferLadder::CheckShowStarterPackButton() {
    if (ShowScheduledButton(Line::Starter)) RestartRoutine(starter.scheduling, WaitForNextStarter());
}

void OfferLadder::CheckShowSpecialPackButton() {
    if (ShowScheduledButton(Line::Special)) RestartRoutine(special.scheduling, WaitForNextSpecial());
}

bool OfferLadder::ShowScheduledButton(Line line) {
    if (ScheduleOf(line).isBought) return false;
    if (SecondsLeft(ScheduleOf(line).nextWindow) < 1) return OpenScheduledWindow(line);
    // A window still open from before is shown again with the time it has left; one that has ended is
    // cleared.
    ShowButton(line);
    return true;
}

Routine OfferLadder::WaitForNextPack(Line line) {
    do {
        // Buying the discount clears the due time, which ends the wait at once.
        while (SecondsLeft(ScheduleOf(line).nextWindow) >= 1) co_yield Seconds{1};
    } while (OpenScheduledWindow(line));
}

bool OfferLadder::OpenScheduledWindow(Line line) {
    const Schedule schedule = ScheduleOf(line);
    if (schedule.isBought) return false;
    // The variant is picked with the count before it is raised, so the first showing uses the
    // first entry of the sequence.
    const int variant = OfferVariant(VariantAt(schedule.variants, schedule.showCount));
    schedule.showCount = SaturateToInt(schedule.showCount + 1.0);
    schedule.nextWindow = TimeFromNow(kBetweenScheduledPacks);
    Window(line, variant) = TimeFromNow(kScheduledWindow);
    ShowButton(line);
    return true;
}

void OfferLadder::ShowStarterPackPopup() {
    ShowStarterPackPopupAnyway(false);
    // No popup comes up when no window is open, and a lock taken then would have no closing popup
    // to release it.
    if (starterPack1Popup->IsShowing()) LockPanning();
}

void OfferLadder::ShowStarterPackPopupAnyway(bool force) {
    if (const std::optional<int> variant = OpenVariant(Line::Starter)) {
        starterPack1Popup->ShowPopup(std::to_string(*variant));
        StarterPackPopup::Report(*variant, "ButtonTap");
    } else if (force) {
        // The forced popup takes its variant from the sequence but opens no window and leaves the
        // show count alone.
        const std::string& pack =
            VariantAt(AdsManager::Instance()->currentStarterPack, Player().starterPackShowCount);
        starterPack1Popup->ShowPopup(pack);
        StarterPackPopup::Report(OfferVariant(pack), "ForceShow");
    }
}

void OfferLadder::ShowSpecialPackPopupAnyway(bool force) {
    if (const std::optional<int> variant = OpenVariant(Line::Special)) {
        specialOfferPopup->ShowPopup(std::to_string(*variant));
    } else if (force) {
        specialOfferPopup->ShowPopup(
            VariantAt(AdsManager::Instance()->currentSpecialPack, Player().specialPackShowCount));
    }
}

void OfferLadder::CheckForceShowStarterPackPopup() {
    if (!IsWindowShopper()) return;
    Preferences& preferences = Current<Preferences>();
    const int checks = preferences.GetInt(kForcedChecksKey);
    preferences.SetInt(kForcedChecksKey, SaturateToInt(checks + 1.0));
    // Tests the count before it was raised, so the popup is requested on qualifying calls 1, 4, 7
    // and so on.
    if (checks % kChecksPerForcedOffer != 0) return;
    WhenScreenIsFree(*starterPack1Popup, [this] { ShowStarterPackPopupAnyway(true); });
}

}  // namespace brevanta
