/*
 * Sets which stars, flags and clouds the map shows for a prestige count, and animates the opening
 * of a town. Show switches objects at once, whereas UnlockMapAt starts tweens on a cover that must
 * still be active to be seen.
 */
#include "orders/map/city_view.h"

#include "engine/anim/tween.h"
#include "engine/scene/object.h"
#include "orders/map/city_table.h"
#include "orders/map/prestige_goal.h"

namespace brevanta {
namespace {

constexpr float kSignFade = 1;
constexpr float kCloudsWait = 2;
constexpr float kCloudStagger = 0.15f;
constexpr float kCloudSeconds = 3;
constexpr float kCloudDrift = 200;

void BurstOpen(Image& padlock) {
    Tween::Sequence(padlock)
        .Append(Tween::PunchPosition(padlock.Owner(), {14, 0}, 0.8f, 10, 1))
        .Append(Tween::Scale(padlock.Owner(), 2, 0.6f))
        .Join(Tween::Fade(padlock, 0, 0.6f));
}

void Part(const Object& clouds) {
    for (int i = 0; i < clouds.ChildCount(); ++i) {
        Object& cloud = clouds.Child(i);
        // The clouds wait until the padlock is done, after 0.8 + 0.6 = 1.4 seconds. The third
        // cloud, index 2, starts at 2 + 2 * 0.15 = 2.3 seconds.
        const float delay = kCloudsWait + static_cast<float>(i) * kCloudStagger;
        const float drift = i % 2 == 0 ? -kCloudDrift : kCloudDrift;
        Tween::LocalMoveX(cloud, cloud.LocalPosition().x + drift, kCloudSeconds).SetDelay(delay);
        Tween::Fade(cloud.Require<Image>(), 0, kCloudSeconds).SetDelay(delay);
    }
}

}  // namespace

void ShowStars(const StarRow& stars, int count) {
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < count);
}

void CityView::Show(int prestigeCount) {
    const int current = MapNumberAt(prestigeCount) - 1;
    for (int i = 0; i < kMapCount; ++i) {
        ShowStars(houses[i].stars, StarsAt(prestigeCount));
        houses[i].rating->SetActive(i == current);
        // The quotient is not clamped as in MapNumberAt, so the last town gets its flag too once
        // its own prestiges are done.
        houses[i].flag->SetActive(i < prestigeCount / kPrestigesPerMap);
    }
    for (int i = 0; i < std::ssize(covers); ++i) {
        // Cover 0 belongs to the second town, so with the player there, current is 1 and only
        // cover 1 stays.
        covers[i].cloud->SetActive(i >= current);
        covers[i].dominate->Owner().SetActive(i >= current);
    }
}

void CityView::UnlockMapAt(int level) {
    if (level < 1 || level > std::ssize(covers)) return;
    const Cover& cover = covers[level - 1];
    BurstOpen(*cover.padlock);
    Tween::Fade(*cover.dominate, 0, kSignFade);
    Tween::Fade(*cover.title, 0, kSignFade);
    Part(*cover.cloud);
}

}  // namespace brevanta
