#include "playtest/bot/shopping_list.h"

#include <algorithm>

#include "factory/building_table.h"
#include "factory/machines/machine_rules.h"
#include "factory/top_bar.h"
#include "orders/map/prestige_goal.h"

namespace brevanta::playtest {
namespace {

// In seconds of income.
constexpr double kLongestSaving = 240;
constexpr double kPocketMoney = 10;
constexpr double kFactoryUpgradeBudget = 60;

/// A level that pays this much of the best one's return is not worth passing over.
constexpr double kGoodEnough = 0.5;
/// How much keener the player is on the machine that the next prestige step asks for.
constexpr double kGoalWeight = 3;

/// Kept for new offers on the order map.
constexpr int kSpareGems = 30;

/// For each level of the main house, the last machine that its rooms need.
constexpr std::array<int, kTopMainHouseLevel> kMachineForHouse{3, 5, 7, 8, 8};

int BoughtMachines(const PlayerData& player) {
    const auto& levels = player.machineStorage.level;
    return static_cast<int>(std::ranges::find(levels, 0) - levels.begin());
}

/// The output gained for each coin, by the next level or by all up to the next milestone.
double ReturnOf(const MachineRules& machine, int level) {
    double best = 0;
    double cost = 0;
    for (int next = level + 1; next <= machine.NextMilestoneLevel(level); ++next) {
        cost += machine.UpgradeCost(next - 1);
        best = std::max(best, (machine.OutputRate(next) - machine.OutputRate(level)) / cost);
    }
    return best;
}

/// Fills one list, and keeps count of the coins that are left.
class Shopper {
public:
    explicit Shopper(const PlayerData& player)
        : player_(player),
          goal_(PrestigeGoal::Of(player, Current<CityTable>())),
          income_(CoinRate(Machines(), player) * player.prestigeX),
          coins_(player.gold.value) {}

    ShoppingList Fill() {
        if (goal_.IsOffered()) return list_;
        const int bought = BoughtMachines(player_);
        if (bought < kMaterialCount) ConsiderMachine(bought + 1);
        if (list_.newMachine != 0) return list_;

        ConsiderFactoryUpgrades();
        while (AddLevel()) {
        }
        const int house = player_._levelMainHouse;
        list_.raisesMainHouse =
            house < kTopMainHouseLevel && bought >= kMachineForHouse.at(house) &&
            player_.gem.value - kSpareGems >= Current<BuildingTable>().mainHouseGems.at(house);
        return list_;
    }

private:
    void ConsiderMachine(int number) {
        const double cost = Machines().Design(number).costUnlock;
        if (cost <= coins_) list_.newMachine = number;
        isSaving_ = cost - coins_ <= income_ * kLongestSaving;
    }

    void ConsiderFactoryUpgrades() {
        if (player_.houseValue.level < TopBar::upgradeGardenUnlock) return;
        const BuildingTable& prices = Current<BuildingTable>();
        const std::array levels{player_.factoryUpgrade1Level.value, player_.factoryUpgrade2Level.value,
                                player_.factoryUpgrade3Level.value, player_.factoryUpgrade4Level.value};
        const double budget = std::min(coins_, income_ * kFactoryUpgradeBudget);
        for (int number = 1; number <= kFactoryUpgradeCount; ++number) {
            if (!prices.CanRaise(number, levels[number - 1], budget)) continue;
            list_.factoryUpgrade = number;
            coins_ -= prices.UpgradeCost(number, levels[number - 1]);
            return;
        }
    }

    bool AddLevel() {
        PerMaterial<double> returns{};
        PerMaterial<double> costs{};
        for (int i = 0; i < kMaterialCount; ++i) {
            const MachineRules machine(Machines(), player_, i + 1);
            const int level = machine.Level() + list_.levels[i];
            if (level < 1 || level >= kTopMachineLevel || machine.LockingMachine(level) != 0) continue;
            const bool isGoal = goal_.machine && goal_.machine->machineID == i + 1 && !goal_.HasMachine();
            returns[i] =
                ReturnOf(machine, level) * Machines().materialGoldFactors[i] * (isGoal ? kGoalWeight : 1);
            costs[i] = machine.UpgradeCost(level);
        }

        const double best = std::ranges::max(returns);
        int chosen = -1;
        for (int i = 0; i < kMaterialCount; ++i) {
            const bool isWorthIt =
                costs[i] <= income_ * kPocketMoney || (!isSaving_ && returns[i] >= best * kGoodEnough);
            if (returns[i] > 0 && costs[i] <= coins_ && isWorthIt &&
                (chosen < 0 || returns[i] > returns[chosen]))
                chosen = i;
        }
        if (chosen < 0) return false;
        coins_ -= costs[chosen];
        ++list_.levels[chosen];
        return true;
    }

    const PlayerData& player_;
    const PrestigeGoal goal_;
    const double income_;
    double coins_;
    bool isSaving_ = false;
    ShoppingList list_;
};

}  // namespace

ShoppingList ShoppingList::For(const PlayerData& player) {
    return Shopper(player).Fill();
}

}  // namespace brevanta::playtest
