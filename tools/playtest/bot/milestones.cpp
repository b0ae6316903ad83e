/*
 * Derives the names of all passed milestones afresh from the player's data and prints those not
 * yet in passed_. The constructor fills that set without printing. Update tracks the longest idle
 * stretch in any scene, but looks at late orders and milestones only in the factory, so what is
 * passed elsewhere is printed on the return.
 */
#include "playtest/bot/milestones.h"

#include <unistd.h>

#include <cmath>
#include <fstream>
#include <ostream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/record/time_text.h"
#include "core/service_center.h"
#include "factory/factory_scene_ui.h"
#include "factory/machines/machine_rules.h"
#include "factory/map_table.h"
#include "factory/top_bar.h"
#include "tutorial/tutorial.h"

namespace brevanta::playtest {
namespace {

std::vector<std::string> PassedBy(const PlayerData& player) {
    std::vector<std::string> names;
    for (int step = 1; step <= player.prestigeCount; ++step)
        names.push_back(fmt::format("prestige:{}", step));
    // A move starts the machines over, so theirs are milestones again.
    const int factory = player.prestigeCount / kPrestigesPerMap + 1;
    // Stops at the first machine of level 0: levels 4, 2, 0 give machine:1 and machine:2.
    for (int i = 0; i < kMaterialCount && player.machineStorage.level[i] > 0; ++i)
        names.push_back(fmt::format("factory:{}/machine:{}", factory, i + 1));
    if (player.houseValue.level >= TopBar::openMapUnlock)
        names.push_back(fmt::format("level:{}", TopBar::openMapUnlock));
    if (tutorial::IsDone()) names.emplace_back("tutorial");
    if (player.totalOrderFinish > 0) names.emplace_back("delivery");
    // Starts at 2 because the first delivery has a name without a number. Every count is listed,
    // so a rise from 3 to 5 between two updates still prints both 4 and 5.
    for (int count = 2; count <= player.totalOrderFinish; ++count)
        names.push_back(fmt::format("delivery:{}", count));
    return names;
}

long ResidentMiB() {
    long pages = 0, resident = 0;
    // The first two fields are the total and the resident size in pages. If the file can't be
    // opened, both stay 0 and so does the result.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    // The product is taken before the shift: 25600 pages of 4096 bytes are 104857600 bytes, or 100
    // MiB.
    return resident * sysconf(_SC_PAGESIZE) >> 20;
}

}  // namespace

Milestones::Milestones(Driver& driver, const Hand& hand, std::ostream& out)
    : driver_(driver), hand_(hand), out_(out) {
    for (std::string& name : PassedBy(Player())) passed_.insert(std::move(name));
}

void Milestones::Update(double idleSeconds) {
    longestIdle_ = std::max(longestIdle_, idleSeconds);
    // What is alive can only be compared within one scene.
    if (!FactorySceneUI::Instance()) return;
    for (const FactoryOrderData& order : Player().factoryOrderDatas) {
        // An order with an empty finishTimer has no deadline and is never late.
        const bool isLate = !order.finishTimer.empty() && SecondsLeft(order.finishTimer) <= 0;
        // The exchange runs only for a late order, and the same id again adds nothing, so one
        // order that stays late over many updates counts once.
        if (isLate && std::exchange(lateOrder_, order.id) != order.id) ++lateOrders_;
    }
    for (const std::string& name : PassedBy(Player())) {
        if (passed_.insert(name).second) Print(name);
    }
}

void Milestones::Print(const std::string& name) {
    const Population alive = driver_.Stats();
    // Building the line resets longestIdle_, so when one update prints several milestones, the
    // first line carries the idle stretch and the others show 0.
    const nlohmann::ordered_json line{{"milestone", name},
                                      {"playSeconds", std::lround(Hand::PlaySeconds())},
                                      {"awaySeconds", std::lround(hand_.AwaySeconds())},
                                      {"longestIdleSeconds", std::lround(std::exchange(longestIdle_, 0))},
                                      {"lateOrders", lateOrders_},
                                      {"levels", Player().machineStorage.level},
                                      {"coinRate", std::round(CoinRate(Machines(), Player()))},
                                      {"multiplier", std::round(Player().prestigeX * 100) / 100},
                                      {"gems", Player().gem.value},
                                      {"objects", alive.objects},
                                      {"tweens", alive.tweens},
                                      {"routines", alive.routines},
                                      {"rssMiB", ResidentMiB()}};
    // The flush puts each line out at once, so it is kept even if the run ends abruptly.
    out_ << line.dump() << std::endl;
}

}  // namespace brevanta::playtest
