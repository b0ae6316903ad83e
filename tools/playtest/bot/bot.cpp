/*
 * Drives the game in a loop until a milestone has passed. Each round offers the turn to the guide
 * first and to free play only if the guide had nothing to do, then updates the milestones, checks
 * for progress and perhaps takes a break. One Hand is shared by all these parts, and a bot that
 * gets stuck ends with a PlayError.
 */
#include "playtest/bot/bot.h"

#include <numeric>
#include <regex>
#include <tuple>

#include <fmt/core.h>

#include "core/service_center.h"
#include "factory/factory_scene_ui.h"
#include "playtest/bot/free_play.h"
#include "playtest/bot/guide.h"
#include "playtest/bot/milestones.h"
#include "playtest/invariants.h"
#include "tutorial/tutorial.h"
#include "ui/overlay/modal.h"

namespace brevanta::playtest {
namespace {

constexpr double kMinute = 60, kHour = 3600;
// Four sittings of half an hour and the breaks of 1, 3, 2 and 16 hours add up to one day of 24
// hours.
constexpr double kSitting = 30 * kMinute;
/// A day's breaks, the last of them the night.
constexpr std::array kBreaks{1 * kHour, 3 * kHour, 2 * kHour, 16 * kHour};

// Two limits, because a bot can stay busy without getting anywhere: this one is for finding
// nothing to do, the next for deeds that leave Standing unchanged.
constexpr double kLongestIdle = 20 * kMinute;
constexpr double kLongestStandstill = 90 * kMinute;

/// What only progress changes.
auto Standing(const PlayerData& player) {
    // Machine levels count as a sum, so raising any one of them shows as progress.
    const auto& levels = player.machineStorage.level;
    return std::tuple{player.tutorialStep, player.prestigeCount, player.totalOrderFinish,
                      std::accumulate(levels.begin(), levels.end(), 0)};
}

class Bot {
public:
    Bot(Driver& driver, std::ostream& out) : hand_(driver), milestones_(driver, hand_, out) {}

    void PlayUntil(const std::string& milestone) {
        while (!milestones_.HasPassed(milestone)) {
            if (guide_.Step()) {
                // Free play keeps the idle time, so it has to be told of deeds that were not its
                // own.
                play_.NoteDeed();
            } else {
                play_.Step();
            }
            milestones_.Update(play_.IdleSeconds());
            CheckProgress();
            if (IsTimeForBreak()) TakeBreak();
        }
    }

private:
    void CheckProgress() {
        const double now = Hand::PlaySeconds();
        // Stores the new standing and compares the old one with it in a single step. Any
        // difference counts, even a fall, as when levels start again.
        if (std::exchange(standing_, Standing(Player())) != Standing(Player())) lastProgress_ = now;
        if (play_.IdleSeconds() > kLongestIdle || now - lastProgress_ > kLongestStandstill)
            throw PlayError(fmt::format("No progress since second {:.0f} of play", lastProgress_));
    }

    /// Nobody leaves while a customer waits.
    [[nodiscard]] bool IsTimeForBreak() const {
        // The sitting's length is a minimum: it goes on until the tutorial is done, the factory is
        // showing, no delivery is taken and no popup is open.
        return Hand::PlaySeconds() - satDownAt_ >= kSitting && tutorial::IsDone() &&
               FactorySceneUI::Instance() && Player().factoryOrderDatas.empty() && !Modal::IsAnyOpen();
    }

    void TakeBreak() {
        // The index wraps, so the fifth break lasts 1 hour again.
        hand_.Away(kBreaks[breaks_++ % kBreaks.size()]);
        satDownAt_ = Hand::PlaySeconds();
    }

    // Must stay the first member: the ones below are constructed with it, and members are
    // initialized in the order of declaration.
    Hand hand_;
    FreePlay play_{hand_};
    Guide guide_{hand_};
    Milestones milestones_;
    decltype(Standing(Player())) standing_;
    double lastProgress_ = 0;
    double satDownAt_ = 0;
    std::size_t breaks_ = 0;
};

}  // namespace

bool IsBotGoal(const std::string& milestone) {
    // The whole text must match. Deliveries go from 2 to 999999, so "delivery:1" is refused in
    // favour of plain "delivery"; prestige goes from 1 to 9.
    return std::regex_match(milestone,
                            std::regex("tutorial|delivery(:([2-9]|[1-9][0-9]{1,5}))?|prestige:[1-9]"));
}

void RunBot(Driver& driver, const std::string& until, std::ostream& out) {
    // The loading screen has no controls, so this also waits for the factory.
    CheckInvariants(driver);
    Bot(driver, out).PlayUntil(until);
}

}  // namespace brevanta::playtest
