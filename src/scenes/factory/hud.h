#pragma once

#include "ui/kit/style.h"

/// Where everything on the factory's screen goes, so that no two things meet. An entry button is made by the
/// builder of the popup that it opens; `TopBar::ShowFromLevel` keeps it hidden until its house level.
namespace brevanta::hud {

/// By its centre, in pixels from the screen's upper left corner.
constexpr kit::Place At(float x, float y, Vec2 size) {
    return {{x, -y}, size, kit::kTopLeft};
}

// Along the top.
inline constexpr kit::Place kLevel = At(210, 56, {380, 100});
inline constexpr kit::Place kCoins = At(600, 56, {270, 64});
inline constexpr kit::Place kGems = At(930, 56, {270, 64});
inline constexpr kit::Place kStorage = At(1260, 56, {250, 64});
inline constexpr kit::Place kMoreGames = At(1480, 56, {92, 92});
inline constexpr kit::Place kProfile = At(1600, 56, {92, 92});
inline constexpr kit::Place kLeaderboard = At(1720, 56, {92, 92});
inline constexpr kit::Place kSettings = At(1846, 56, {92, 92});
inline constexpr kit::Place kRunningBoosters = At(940, 140, {920, 72});

// Down the right edge.
inline constexpr kit::Place kShop = At(1846, 190, {112, 112});
inline constexpr kit::Place kMap = At(1846, 322, {112, 112});
inline constexpr kit::Place kBoosters = At(1846, 454, {112, 112});
inline constexpr kit::Place kFactoryUpgrades = At(1846, 586, {112, 112});
inline constexpr kit::Place kAchievements = At(1846, 718, {112, 112});

// Down the left edge.
inline constexpr kit::Place kQuest = At(226, 196, {420, 156});
/// For what comes and goes: offers, videos, gifts. One column, since a second would cover machine 2.
constexpr kit::Place SideSlot(int slot) {
    return At(72, static_cast<float>(346 + 122 * slot), {104, 104});
}
inline constexpr int kPackSlot = 0, kFreeGemSlot = 1, kGiftSlot = 2, kBoostSlot = 3;
inline constexpr kit::Place kLogin = SideSlot(4);
inline constexpr int kSideSlotCount = 5;

inline constexpr kit::Place kOrders = At(960, 965, {1660, 230});

/// A small thing on the map whose centre is in here lies under none of the above.
inline constexpr kit::Place kClearView = At(1090, 495, {1300, 590});

}  // namespace brevanta::hud
