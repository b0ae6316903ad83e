/*
 * Two endless routines bring the helicopter and the present at random intervals, and the reward
 * handlers start a booster once a video has paid. Each round waits a lead-in, checks the
 * conditions, then either shows the visitor and sleeps for minutes or tries again soon. The
 * helicopter flies on its own in HelicopterMoving; after a tap has stopped it,
 * OnCloseHelicopterReward sets it going again.
 */
#include "shop/rewards/visitors.h"

#include "core/analytics/my_appmetrica.h"
#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "factory/map_table.h"
#include "shop/boosters.h"
#include "shop/offer_queue.h"
#include "shop/rewards/helicopter_moving.h"
#include "shop/rewards/present_reward.h"
#include "shop/rewards/video.h"
#include "tutorial/tutorial.h"
#include "ui/cameras/camera_panning.h"

namespace brevanta {
namespace {

constexpr Seconds kLeadIn{5};
constexpr Seconds kPresentStay{8};
constexpr int kMultiplier = 5;

bool MayVisit(int fromLevel) {
    return tutorial::IsDone() && Player().level >= fromLevel && CanOfferVideo();
}

Seconds WholeSecondsBetween(int fewest, int most) {
    // Int excludes its upper bound, so the added 1 makes the largest value possible: 180 and 299
    // give 180 to 299.
    return {static_cast<double>(Current<Random>().Int(fewest, most + 1))};
}

/// The index of a random point in `view`, or of any point when none is.
int PickPoint(const std::vector<Vec2>& points, const Rect& view) {
    std::vector<int> seen;
    const int count = static_cast<int>(points.size());
    for (int i = 0; i < count; ++i) {
        if (view.Contains(points[i])) seen.push_back(i);
    }
    Random& random = Current<Random>();
    // The draw is over positions in `seen`: if points 2 and 5 are in view, it picks 0 or 1 and
    // returns 2 or 5. The list of points must not be empty, as the fallback also needs one to
    // choose.
    return seen.empty() ? random.Int(0, count) : seen[random.Int(0, static_cast<int>(seen.size()))];
}

}  // namespace

BoosterData Visitors::HelicopterBooster() {
    return OwnedBooster({.id = "Booster_4.1", .x = kMultiplier, .time = 120, .sprite = nullptr});
}

BoosterData Visitors::PresentBooster() {
    constexpr const char* kId = "Booster_1.2";
    constexpr int kSecondsWithoutRow = 120;
    // Only the duration comes from the row, with 120 seconds when there is none. The multiplier is
    // 5 either way.
    const Booster* row = Current<BoosterScriptable>().Find(kId);
    return OwnedBooster(
        {.id = kId, .x = kMultiplier, .time = row ? row->time : kSecondsWithoutRow, .sprite = nullptr});
}

void Visitors::StartUp() {
    StartRoutine(HelicopterShowUp());
    StartRoutine(PresentShowUp());
}

Routine Visitors::HelicopterShowUp() {
    while (true) {
        co_yield kLeadIn;
        if (MayVisit(kHelicopterLevel)) {
            helicopterRewardMoving->Owner().Parent()->SetActive(true);
            helicopterRewardMoving->SetDirection(Current<Random>().Int(0, 2) == 1);
            co_yield WholeSecondsBetween(180, 299);
        } else {
            // Together with the lead-in, a refused visit is checked again after 10 + 5 = 15
            // seconds.
            co_yield kVideoRetry;
        }
    }
}

Routine Visitors::PresentShowUp() {
    while (true) {
        co_yield kLeadIn;
        // Under a popup, its few seconds would pass unseen.
        if (MayVisit(kPresentLevel) && IsScreenFree()) {
            PlacePresent();
            // Runs beside this routine, which sleeps at least 300 seconds, so the 8 seconds are
            // long over before the next present is placed.
            CallAfter(kPresentStay, [this] { presentReward->Vanish(); });
            co_yield WholeSecondsBetween(300, 359);
        } else {
            co_yield kVideoRetry;
        }
    }
}

void Visitors::PlacePresent() {
    const int mapIndex = Player().prestigeCount / kPrestigesPerMap;
    const std::vector<Vec2> points = presentReward->GetListPointMapAt(mapIndex);
    const int index = PickPoint(points, clearView->WorldRect());

    Button& present = *presentReward->rewardButton;
    present.Owner().SetActive(true);
    present.Owner().SetPosition(points[index]);
    present.SetInteractable(true);
    // The order of the curve's points matters: the first ones lie at sea. With presentsAtSea at 3,
    // indices 0 to 2 get the sea look and 3 onwards the other.
    presentReward->ShowUp(index < CurrentMap().presentsAtSea);
    PlaySound(&SoundManager::popupSound);
}

void Visitors::GetHelicopterRewardAds() {
    // The video may never pay. The popup stays open meanwhile, and that alone keeps the map still.
    UnlockPanning();
    PlaySound(&SoundManager::buttonSound);
    const auto reward = [this] {
        Log::Warning(">>>>>>>> BOOSTER X5");
        MyAppmetrica::Instance()->LogAdsVideo(kFreeGiftPlacement);
        StartBooster(HelicopterBooster());
        // Closes the popup and lets the flight go on. The button is then disabled until Reset
        // enables it at the end of the flight, so one flight pays once.
        OnCloseHelicopterReward();
        helicopterRewardMoving->OnWatchedAdsRewards();
    };
    RequestVideo(*this, kFreeGiftPlacement, reward, [this] { OnCloseHelicopterReward(); });
}

void Visitors::OnCloseHelicopterReward() {
    UnlockPanning();
    helicopterRewardPopup->SetActive(false);
    helicopterRewardMoving->SetMoving(true);
}

void Visitors::GetPresentAds() {
    PlaySound(&SoundManager::buttonSound);
    // Popup and present are hidden only when the video pays; no failure callback is passed, so
    // otherwise both are left as they are.
    RequestVideo(*this, kFreeGiftPlacement, [this] {
        MyAppmetrica::Instance()->LogAdsVideo(kFreeGiftPlacement);
        StartBooster(PresentBooster());
        presentsRewardPopup->SetActive(false);
        presentReward->rewardButton->Owner().SetActive(false);
    });
}

}  // namespace brevanta
