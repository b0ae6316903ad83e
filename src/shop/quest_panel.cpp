/*
 * Runs the quest card: it slides in with the current quest, follows the player's progress, pays
 * the reward and brings up the next quest. ShowPopup is the centre. It lets the quest line move
 * on, paints the card and starts RewardQuest when the target is reached; RewardQuest pays, closes
 * the card and calls ShowPopup again after a pause. Tracking updates of the quest data also lead
 * to ShowPopup, except during a reward and the pause after it.
 */
#include "shop/quest_panel.h"

#include <string>

#include <fmt/core.h>

#include "core/service_center.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "factory/factory_scene_ui.h"
#include "factory/top_bar.h"
#include "shop/quests.h"
#include "ui/flying_icon.h"
#include "ui/materials.h"
#include "ui/template_list.h"

namespace brevanta {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr double kRewardDelay = 0.1;
/// How long a paid quest stays, and how long it is then until the next.
constexpr double kPauseSeconds = 2;

constexpr int kStars = 5;
constexpr float kLongestStarDelay = 0.6f;
constexpr Vec2 kStarRise{0, 1};
constexpr float kStarRiseSeconds = 0.3f;
constexpr float kStarRestSeconds = 1;

void Report(std::string_view what) {
    // Ids start at 0 and the reported numbers at 1, so the first quest gives "Quest_1_showed".
    ServiceCenter::Instance()->AnalyticTracking(fmt::format("Quest_{}_{}", Player().questData.id + 1, what));
}

std::string PictureOf(const Quest& quest) {
    switch (quest.questType) {
        case QuestType::CollectMaterial: return MaterialIcon(quest.intValue);
        case QuestType::CompletePickupOrder: return "orders/paper";
        case QuestType::UpgradeMachine: return "kit/icon/upgrades";
        case QuestType::BuyMachine: return "orders/hammer";
    }
    return {};
}

}  // namespace

void QuestPanel::OnStart() {
    Tracking().AddTracking(Player().questData, *this, &QuestPanel::UpdateQuest);
}

void QuestPanel::Resume() {
    // Before the line has started nothing is found, and ShowPopup, which would start it, is not
    // called.
    if (Current<QuestScriptable>().Find(Player().questData.id)) ShowPopup();
}

void QuestPanel::ShowPopup() {
    const QuestScriptable& line = Current<QuestScriptable>();
    QuestData& progress = Player().questData;
    // MoveOn may change the id, so the quest is looked up after it. The result keeps a repaint of
    // the same quest from being reported as shown again.
    const bool hasMovedOn = line.MoveOn(progress, Player().machineStorage);
    const Quest* quest = line.Find(progress.id);
    if (!quest) return ClosePopup();
    if (hasMovedOn) Report("showed");

    MoveIn();
    Paint(*quest);
    if (progress.count >= quest->target) StartRoutine(RewardQuest(*quest));
}

void QuestPanel::ClosePopup() {
    if (!isIn_) return;
    isIn_ = false;
    slide_.Stop();
    Object& sliding = *card;
    // The slide in may have been cut short, so the way out starts from the card's resting place.
    sliding.SetAnchoredPosition(vStartOut);
    slide_ =
        Tween::AnchoredMove(sliding, vStartIn, kSlideSeconds).SetEase(Ease::InBack).OnComplete([&sliding] {
            sliding.SetActive(false);
        });
}

void QuestPanel::MoveIn() {
    if (isIn_) return;
    isIn_ = true;
    // A slide out that is still running would hide the card on completion, just as it comes back.
    slide_.Stop();
    card->SetActive(true);
    card->SetAnchoredPosition(vStartIn);
    slide_ = Tween::AnchoredMove(*card, vStartOut, kSlideSeconds).SetEase(Ease::OutBack);
}

void QuestPanel::UpdateQuest() {
    // With a reward that ended at 100, an update at 101.5 is ignored and one at 102.5 shows the
    // card. The initial minus infinity lets the first update through.
    if (!IsReward && Current<Clock>().RealTime() - lastRewardTimer > kPauseSeconds) ShowPopup();
}

void QuestPanel::Paint(const Quest& quest) {
    const int count = Player().questData.count;
    icon->sprite = LoadSprite(PictureOf(quest));
    descriptionText->SetText(quest.Goal());
    counterText->SetText(fmt::format("{}/{}", count, quest.target));
    rewardText->SetText(FormatAmount(quest.reward));
    progressBar->SetBarValue(count, quest.target);
    completedMark->SetActive(count >= quest.target);
    counterFx->Restart();
    barFx->Restart();
}

// The quest is taken by value because the routine outlives the call that started it.
Routine QuestPanel::RewardQuest(Quest quest) {
    // ShowPopup can start this again for the same finished quest, and the flag stops a second
    // payment.
    if (IsReward) co_return;
    Report("completed");
    IsReward = true;
    co_yield Seconds{kRewardDelay};

    for (int i = 0; i < kStars; ++i) FlyStar();
    Player().houseValue.value += quest.reward;
    ServiceCenter::Instance()->CalculateHouseValueLevel(Player().houseValue.value);
    Tracking().UpdateObject(Player().houseValue);
    // MoveOn goes on only from a rewarded quest. There is no yield between the payment and this
    // mark, so the routine cannot be left waiting with one done and not the other.
    Player().questData.rewarded = true;
    co_yield Seconds{kPauseSeconds};

    ClosePopup();
    IsReward = false;
    lastRewardTimer = Current<Clock>().RealTime();
    // After the last quest there is nothing to bring up, and the id stays on it for now.
    if (!Current<QuestScriptable>().Find(Player().questData.id + 1)) co_return;
    co_yield Seconds{kPauseSeconds};
    ShowPopup();
}

void QuestPanel::FlyStar() {
    // Not under the card, which leaves before the last star has landed.
    Object& star = CopyIcon(*expFx, Owner(), expFx->Position());
    const Vec2 risen = star.LocalPosition() + kStarRise * kPixelsPerUnit;
    // By these lengths a star sets off 1.3 to 1.9 seconds after it is made, within the 2 seconds
    // that the card still stays.
    Tween::Sequence(star)
        .AppendInterval(Current<Random>().Float(0, kLongestStarDelay))
        .Append(Tween::LocalMove(star, risen, kStarRiseSeconds))
        .AppendInterval(kStarRestSeconds)
        .OnComplete([&star] {
            // The target's position is read when the flight starts, not when the star is made.
            FlyIcon(star, FactorySceneUI::Instance()->topBar->houseValueText->Owner().Position(),
                    {.bowsSideways = false, .isDelayed = false, .lifetime = Flight::kSeconds});
        });
}

}  // namespace brevanta
