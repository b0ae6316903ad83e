/*
 * Follows the player's record and shows it in the top bar. TrackRecord ties the handlers to the
 * record, and Paint calls the main ones once to fill the bar. Coins and gems do not jump: the hub
 * holds the amount on show, a roll-up moves it towards the record, and its end sets the exact
 * value. Since the shown amounts live in the hub, Paint can start from them and roll on to the
 * present ones.
 */
#include "factory/top_bar.h"

#include <functional>
#include <string>

#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "factory/factory_scene_ui.h"
#include "factory/machines/machine_rules.h"
#include "shop/achievements.h"
#include "ui/template_list.h"

namespace brevanta {
namespace {

constexpr float kRollDelay = 1;
constexpr float kRollSeconds = 3;
constexpr const char* kGoldRoll = "GoldCountUp";
constexpr const char* kGemRoll = "GemCountUp";
constexpr const char* kStoragePunch = "StoragePunch";

ServiceCenter& Hub() {
    return *ServiceCenter::Instance();
}

/// Replaces the roll-up `id`. Each frame `approach` is given the part of the remaining way to cover, which
/// grows from 0 to 1; `land` then makes the amount exact.
void RollUp(const TopBar& bar, const char* id, AudioClipRef SoundManager::*sound,
            std::function<void(float)> approach, const Tween::Action& land) {
    // Two roll-ups of the same amount would both write the label.
    Current<Tweens>().Stop(id);
    Tween::Sequence(bar)
        .SetId(id)
        .SetDelay(kRollDelay)
        .AppendCallback([sound] {
            PlaySound(sound);
            PlaySound(&SoundManager::textCountSound);
        })
        .AppendInterval(kRollSeconds)
        .OnUpdate([approach = std::move(approach), t = 0.f]() mutable {
            // The sum nears 1 after kRollSeconds and may go slightly past it on the last frame.
            t += Current<Clock>().Delta() / kRollSeconds;
            approach(t);
        })
        .OnComplete(land);
}

void PunchLabel(Object& label, float strength, float delay) {
    if (Current<Tweens>().IsPlaying(label)) return;
    Tween::PunchScale(label, Vec2{strength}, 1.5f, 4, 1).SetDelay(delay).OnStop([&label] {
        label.SetScale(1);
    });
}

}  // namespace

double TopBar::Lerp(double a, double b, float t) {
    // Lerp(100, 200, 0.25) is 50 + 75 = 125, and a t of 1.1 overshoots to 210.
    return double{t} * b + double{1 - t} * a;
}

double TopBar::GetCurrentGoldPerSec() {
    return CoinRate(Machines(), Player());
}

void TopBar::ShowFromLevel(Object& entry, int level) {
    entries_.push_back({entry, level});
    entry.SetActive(Player().houseValue.level >= level);
}

void TopBar::TrackRecord() {
    const PlayerData& player = Player();
    Tracking().AddTracking(player.material, *this, &TopBar::OnMaterialChanged);
    Tracking().AddTracking(player.gold, *this, &TopBar::OnGoldChanged);
    Tracking().AddTracking(player.houseValue, *this, &TopBar::OnHouseValueChanged);
    Tracking().AddTracking(player.gem, *this, &TopBar::OnGemChanged);
    Current<AchievementEvents>().changed.Add(*this, [this] { OnAchievementChanged(); });
}

void TopBar::Paint() {
    goldText->SetText(FormatAmount(Hub().tempGold));
    gemText->SetText(FormatAmount(Hub().tempGem));
    OnMaterialChanged();
    OnGoldChanged();
    OnHouseValueChanged();
    OnGemChanged();
    if (achievementButton) achievementButton->SetActive(Player().activeAchievement);
}

void TopBar::OnGoldChanged() {
    // Each frame blends from the amount last shown, not from where the roll began. From 0 towards
    // 100, a t of 0.1 shows 10 and a t of 0.2 then shows 28, so the number runs ahead of a
    // straight line.
    const auto show = [this](double amount) {
        Hub().tempGold = amount;
        goldText->SetText(FormatAmount(amount));
    };
    const auto approach = [show](float t) {
        // Blending two equal amounts may give a hair less, and the label cuts rather than rounds.
        if (Hub().tempGold != Player().gold.value) show(Lerp(Hub().tempGold, Player().gold.value, t));
    };
    RollUp(*this, kGoldRoll, &SoundManager::getCoinSound, approach, [show] { show(Player().gold.value); });
    PunchLabel(goldText->Owner(), 0.5f, 1.5f);
}

void TopBar::OnGemChanged() {
    // The roll keeps its own float, so that steps smaller than one gem add up across frames;
    // tempGem is whole and would lose them.
    const auto approach = [this, gems = static_cast<float>(Hub().tempGem)](float t) mutable {
        // Clamped, so a last frame past 1 lands on the target instead of beyond it.
        gems += (static_cast<float>(Player().gem.value) - gems) * Clamp01(t);
        Hub().tempGem = SaturateToInt(gems);
        gemText->SetText(std::to_string(Hub().tempGem));
    };
    RollUp(*this, kGemRoll, &SoundManager::getGemSound, approach, [this] {
        Hub().tempGem = Player().gem.value;
        gemText->SetText(FormatAmount(Hub().tempGem));
    });
    PunchLabel(gemText->Owner(), 0.4f, 0);
    // Listeners hear of the change at once, not when the roll ends.
    onGemChanged.Raise();
}

void TopBar::ShowGemsAtOnce() {
    // Left running, the roll would write its own older amount over this one.
    Current<Tweens>().Stop(kGemRoll);
    Hub().tempGem = Player().gem.value;
    gemText->SetText(std::to_string(Hub().tempGem));
}

void TopBar::OnHouseValueChanged() {
    const HouseValue& house = Player().houseValue;
    houseValueText->SetText(std::to_string(house.level));
    housevalueBar->SetBarValue(house.value, Hub().currentMinHouseValue, Hub().currentMaxHouseValue);
    for (const Entry& entry : entries_) entry.object->SetActive(house.level >= entry.level);
}

void TopBar::OnAchievementChanged() {
    if (achievementNotice) achievementNotice->SetActive(IsAnyAchievementClaimable());
}

Routine TopBar::EnableAchievement() {
    co_yield Seconds{10};
    // Runs after the wait, so it also closes popups opened meanwhile.
    FactorySceneUI::Instance()->HideAllPopup();
    if (achievementButton) achievementButton->SetActive(true);
}

void TopBar::PunchStorage() {
    Object& badge = storageButton->Owner();
    // A second landing restarts the punch in progress, so bursts do not pile up.
    if (Current<Tweens>().IsPlaying(kStoragePunch)) return Current<Tweens>().Restart(badge);
    Tween::PunchScale(badge, {0.5f, 0.5f}, 0.3f, 2, 1).SetId(kStoragePunch).OnStop([&badge] {
        badge.SetScale(1);
    });
}

}  // namespace brevanta
