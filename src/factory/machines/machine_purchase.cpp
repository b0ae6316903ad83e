/*
 * Takes a machine from an empty plot through its purchase to its upgrades. At start an unbought
 * machine sets up its price tag and switches its own object off; `Buy` pays, switches it on,
 * clears the plot and offers the next machine's. Purchases and upgrades both pass through
 * `GainLevel`, which changes gold, level, label and house value together. A purchase shows the new
 * house value at once, an upgrade only in `LateUpgrade`.
 */
#include "factory/machines/machine_purchase.h"

#include "core/analytics/my_appmetrica.h"
#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "engine/anim/particles.h"
#include "engine/anim/skeleton.h"
#include "engine/base/log.h"
#include "factory/factory_manager.h"
#include "factory/factory_scene_ui.h"
#include "factory/level_up_popup.h"
#include "factory/machines/buy_machine_button.h"
#include "factory/machines/factory_machine.h"
#include "factory/machines/machine_events.h"
#include "factory/machines/new_machine_popup.h"
#include "factory/machines/new_material_panel.h"
#include "factory/machines/upgrade_machine_popup.h"
#include "factory/scenery/detail_forest_element.h"
#include "platform/preferences.h"
#include "shop/achievements.h"
#include "shop/quests.h"

namespace brevanta {
namespace {

constexpr double kPurchaseEffectDelay = 0.2;
constexpr double kNewMaterialDelay = 1;
constexpr double kNewSkinDelay = 0.333;

/// A preference of the event's name remembers that it has been sent.
void SendOnce(TRACKINGEVENTS event) {
    Preferences& preferences = Current<Preferences>();
    // The mark is kept in the preferences, so it also holds in later sessions.
    if (preferences.GetInt(EventName(event)) != 0) return;
    preferences.SetInt(EventName(event), 1);
    ServiceCenter::Instance()->AnalyticTracking(event);
}

void SendLevelEvents(const FactoryMachine& machine) {
    for (const std::string& event :
         MachineLevelEvents(machine.Design(), machine.currentLevel, Player().prestigeCount)) {
        ServiceCenter::Instance()->AnalyticTracking(event);
    }
}

void ShowHouseValue(bool showRate) {
    Tracking().UpdateObject(Player().houseValue);
    // Does nothing more unless a house level was gained, so it can be called after any change.
    FactorySceneUI::Instance()->levelUpPopup->ShowIfLevelUp(showRate);
}

}  // namespace

MachinePurchase::MachinePurchase(FactoryMachine& machine) : machine_(machine) {}

void MachinePurchase::OnStart() {
    Tracking().AddTracking(Player().gold, *this, &MachinePurchase::UpdateGold);
    ShowLevel();
    if (machine_->currentLevel > 0) return TakeSpot();
    buyMachineButton->SetCost(machine_->Design().costUnlock);
    OfferAtStart();
    // The price tag is a separate object that can stay up while the machine's own is inactive.
    Owner().SetActive(false);
}

void MachinePurchase::UpdateGold() {
    // At the top level the arrow stays hidden however much gold there is.
    upgradeAvailableImage->SetActive(machine_->currentLevel < kTopMachineLevel &&
                                     machine_->IsCanHaveGoldToUpgrade());
}

void MachinePurchase::OfferAtStart() {
    const int id = machine_->materialID;
    buyMachineButton->Owner().SetActive(id == 1);
    // Each later machine is offered once the one before it is bought: machine 3 reads `level[1]`,
    // which belongs to machine 2. The first has no predecessor, so its tag shows straight away.
    if (id > 1 && Player().machineStorage.level[id - 2] > 0) OfferSpot();
}

void MachinePurchase::UnlockBuy() {
    // A machine that is already bought must not get its price tag back.
    if (machine_->currentLevel > 0) return;
    OfferSpot();
    Log::Info("Show BANG >>{}", buyMachineButton->Owner().name);
}

void MachinePurchase::OfferSpot() {
    // An obstacle that is only down for a while would grow back over the price tag on a later load.
    if (detailForestElement && IsSpotClear()) detailForestElement->ClearForGood();
    OfferWhenClear();
}

bool MachinePurchase::IsSpotClear() const {
    // A plot without an obstacle counts as clear, and so does one whose obstacle is in any state
    // but `notdestroyed`.
    return !detailForestElement || detailForestElement->GetStateDeitalForestElementEnum() !=
                                       StateDeitalForestElementEnum::notdestroyed;
}

void MachinePurchase::OfferWhenClear() {
    if (IsSpotClear()) return ShowTagIfOrdersRun();
    // The tag appears under the very tap that fells the obstacle, so it ignores taps for a moment
    // after it is shown.
    detailForestElement->AddCallBack([self = Handle<MachinePurchase>(this)] {
        self->ShowTagIfOrdersRun();
        self->buyMachineButton->IgnoreTapsBriefly();
    });
}

void MachinePurchase::ShowTagIfOrdersRun() {
    // Even on a clear plot the tag stays hidden while the player's orders are not running.
    buyMachineButton->Owner().SetActive(Player().canGenerateOrder);
}

void MachinePurchase::ShowBuy() {
    Log::Info("Show Buy");
    FactorySceneUI::Instance()->newMachinePopup->ShowNewMachinePopup(*machine_);
}

void MachinePurchase::Buy() {
    const int id = machine_->materialID;
    const double cost = machine_->Design().costUnlock;
    // The conditions are checked again at the moment of paying: a repeated call finds the level
    // above 0 and cannot charge twice. Gold equal to the cost is enough.
    if (machine_->currentLevel > 0 || cost > Player().gold.value) return;

    Player().machineStorage.unlocked[id - 1] = true;
    // Raises the level from 0 to 1 before `TakeSpot`, which picks the skin and the upgrade arrow
    // by level.
    GainLevel(cost);
    PlaySound(&SoundManager::actionSound);
    // The object has been inactive since the start and must be on before its routine runs.
    Owner().SetActive(true);
    TakeSpot();
    ShowHouseValue(false);
    StartRoutine(CelebratePurchase());
    // The last machine has no successor to offer.
    if (id < kMaterialCount) FactoryManager::Instance()->Machine(id + 1).purchase->UnlockBuy();
    CountPurchase();
}

void MachinePurchase::TakeSpot() {
    if (detailForestElement) detailForestElement->ClearForGood();
    buyMachineButton->Owner().SetActive(false);
    ApplySkin();
    UpdateGold();
}

Routine MachinePurchase::CelebratePurchase() {
    // The effect plays after 0.2 seconds and the material panel follows at 1.2 seconds at the
    // earliest, later if the level-up popup is open then.
    co_yield Seconds{kPurchaseEffectDelay};
    fxUpgrade->Play();
    co_yield Seconds{kNewMaterialDelay};
    // The level-up that the purchase may have brought comes first, and the panel waits until it is closed.
    while (FactorySceneUI::Instance()->levelUpPopup->IsOpen()) {
        co_yield NextFrame{};
    }
    FactorySceneUI::Instance()->materialUnlockPanel->ShowNewMaterialUnlockPopup(machine_->materialID);
}

void MachinePurchase::CountPurchase() const {
    CountAchievement(AchievementType::BuyMachine);
    CountQuest(QuestType::BuyMachine, machine_->materialID);
    const std::string event = MachineUnlockEvent(machine_->Design(), Player().prestigeCount);
    ServiceCenter::Instance()->AnalyticTracking(event);
    MyAppmetrica::Instance()->LogMachineUnlock(event, "buy_gold");
    // A purchase counts as reaching level 1, so the first machine also sends its `_Lv001_Map1`
    // name here.
    SendLevelEvents(*machine_);
}

void MachinePurchase::ShowUpgrade() {
    // `LateUpgrade` compares with this level, so going from 5 to 8 in one visit plays the effect
    // once, and leaving at 5 plays none.
    prevLevelUpgrade = machine_->currentLevel;
    FactorySceneUI::Instance()->upgradeMachinePopup->ShowUpgradeMachinePopup(*machine_, true);
    machine_->hints->EndUpgradeHint();
    if (machine_->materialID == 1) SendOnce(TRACKINGEVENTS::Sawmill_PopupUpgrade_1stOpen);
}

void MachinePurchase::Upgrade() {
    if (machine_->Rules().CanUpgrade(machine_->currentLevel)) {
        // The cost is worked out before the call raises the level, so it is the price of leaving
        // the current one.
        GainLevel(machine_->GetCurrentUpgradeCost());
        PlaySound(&SoundManager::upgradeMachineSound);
        CountUpgrade();
    }
    // The first tap is reported even if the upgrade was refused.
    if (machine_->materialID == 1) SendOnce(TRACKINGEVENTS::Sawmill_PopupUpgrade_1stTapUpgrade);
}

void MachinePurchase::CountUpgrade() const {
    CountAchievement(UpgradeMachineAchievement(machine_->materialID));
    CountQuest(QuestType::UpgradeMachine, machine_->materialID);
    SendLevelEvents(*machine_);
}

Routine MachinePurchase::LateUpgrade(bool bShowRate) {
    if (machine_->currentLevel != prevLevelUpgrade) fxUpgrade->Play();
    co_yield Seconds{kNewSkinDelay};
    // The skin waits until here, a third of a second in, so that several upgrades in one visit
    // change it once.
    ApplySkin();
    ShowHouseValue(bShowRate);
}

void MachinePurchase::GainLevel(double cost) {
    PlayerData& player = Player();
    player.gold.value -= cost;
    // The machine and the player's record each hold the level, and this keeps the two equal.
    player.machineStorage.level[machine_->materialID - 1] = ++machine_->currentLevel;
    ShowLevel();
    // Must follow the rise in level: the gold's listeners include `UpdateGold`, which compares the
    // gold with the cost of the next upgrade.
    Tracking().UpdateObject(player.gold);
    // Adds to the house value without telling its listeners; `ShowHouseValue` does that later.
    ServiceCenter::Instance()->AddHouseValueFromMachine(machine_->materialID, machine_->currentLevel);
}

void MachinePurchase::ShowLevel() {
    levelText->SetText("Level\n" + std::to_string(machine_->currentLevel));
}

void MachinePurchase::ApplySkin() {
    if (machine_->skeleton) machine_->skeleton->SetSkin(machine_->GetSkinName());
}

}  // namespace brevanta
