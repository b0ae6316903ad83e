/*
 * Builds pickup orders at random, scaled to what the player's factory makes. The table of piece
 * lists is read and checked once; after that `MakePickupOrder` finds the machines that count,
 * picks a list those machines have opened, draws a piece, and sets amounts and pay. It reads the
 * player's record without changing it, so the caller allocates the id beforehand and queues the
 * result afterwards. Amounts allow for what queued orders already ask, so the state of the queue
 * affects each new order.
 */
#include "orders/pickup_generator.h"

#include <algorithm>
#include <numeric>

#include "core/record/decor_id.h"
#include "engine/base/random.h"
#include "engine/base/table.h"
#include "factory/machines/machine_rules.h"
#include "room/decor.h"

namespace brevanta {
namespace {

// The last id handed out is 2147483646, one below the largest int, so the increment cannot
// overflow. The next call starts from 10 and returns 11, past the ids with a fixed multiplier.
constexpr int kLastIdBeforeWrap = 2147483645;
constexpr int kIdAfterWrap = 10;

constexpr int kNewestListPercent = 51;
constexpr int kLargestMultiplier = 3;
constexpr int kLastUnmultipliedId = 3;

constexpr double kSecondsOfOutput = 25;
constexpr double kShareOfSpare = 0.25;
constexpr int kSpreadPercent = 20;

constexpr int kLeastHouseValue = 10;
constexpr int kHouseValueEnd = 50;

std::string ReadDecor(const Table& entry) {
    std::string decor = entry.String();
    if (!GetDecorSprite(decor)) entry.Fail("no such piece");
    return decor;
}

PickupList ReadList(const Table& entry) {
    // The file numbers materials from 1, and the code from 0.
    PickupList list{entry["mainMaterial"].IntBetween(1, kMaterialCount) - 1,
                    entry["materialCount"].IntBetween(1, kMaterialCount), entry["decors"].ListOf(ReadDecor)};
    if (list.decors.empty()) entry["decors"].Fail("expected at least one piece");
    return list;
}

/// What the queued orders ask of a material.
double Reserved(const PlayerData& player, int index) {
    double sum = 0;
    for (const FactoryOrderData& order : player.randOrderDatas) {
        for (const FactoryOrderTaskData& task : order.factoryOrderTaskDatas) sum += task.materials[index];
    }
    return sum;
}

/// A machine that is not bought counts as of level 1.
double OutputRate(const PlayerData& player, const MachineTable& machines, int index) {
    const MachineRules rules(machines, player, index + 1);
    return rules.OutputRate(std::max(rules.Level(), 1));
}

/// The machines whose materials an order may ask for, in rising order: those bought without a gap, and the
/// next if it is within reach and no queued order points to it yet.
std::vector<int> CountedMachines(const PlayerData& player, const MachineTable& machines) {
    std::vector<int> counted;
    double income = 0;
    // The first machine not bought ends the loop: with levels 3, 1, 0, 2 only machines 0 and 1 are
    // counted here, and machine 2 is the next to consider.
    for (int i = 0; i < kMaterialCount && player.machineStorage.level[i] >= 1; ++i) {
        counted.push_back(i);
        income += OutputRate(player, machines, i) * machines.materialGoldFactors[i];
    }
    const int next = counted.empty() ? 1 : counted.back() + 1;
    // Within reach means that the unlock cost is at most `goldPerSecFactor` times the summed gold
    // income of the machines counted above.
    if (next < kMaterialCount && machines.designs[next].costUnlock <= income * machines.goldPerSecFactor &&
        Reserved(player, next) <= 0) {
        counted.push_back(next);
    }
    return counted;
}

double CalMaterialNumber(const PlayerData& player, const MachineTable& machines, int index, Random& random) {
    const double held = player.machineStorage.materials[index] + player.material.materials[index];
    // Stock promised to queued orders is not spare, and a shortfall counts as 0 rather than
    // lowering the amount.
    const double spare = std::max(held - Reserved(player, index), 0.0);
    const double amount = OutputRate(player, machines, index) * kSecondsOfOutput + spare * kShareOfSpare;
    // With an output of 2 a second and 60 to spare, the amount is 50 + 15 = 65, and the spread of
    // 20 percent either way makes it 52 to 78. The upper bound of `Int` is exclusive, hence the +
    // 1.
    return amount + amount * random.Int(-kSpreadPercent, kSpreadPercent + 1) * 0.01;
}

int DrawIndex(Random& random, std::size_t count) {
    return random.Int(0, static_cast<int>(count));
}

}  // namespace

PickupTable::PickupTable() : PickupTable(Table::Load("data/pickups.json")) {}

PickupTable::PickupTable(const Table& table) {
    // The lists must be read before the counts, whose upper limit is the number of lists. The
    // lower limit of 1 keeps the index `openLists - 1` valid.
    lists = table["lists"].ListOf(ReadList);
    for (int i = 0; const Table& count : table["tierCounts"].List(kMaterialCount)) {
        tierCounts[i++] = count.IntBetween(1, static_cast<int>(lists.size()));
    }
    firstWoodAmounts = table["firstWoodAmounts"].ListOf(&Table::Number);
}

int AllocatePickupId(PlayerData& player) {
    if (player.prevRandOrderId > kLastIdBeforeWrap) player.prevRandOrderId = kIdAfterWrap;
    return ++player.prevRandOrderId;
}

FactoryOrderData MakePickupOrder(int orderID, const PlayerData& player, const PickupTable& table,
                                 const MachineTable& machines, Random& random) {
    std::vector<int> candidates = CountedMachines(player, machines);
    // Tiers follow the last counted machine, which may be one that is not bought yet. With none
    // counted, the first tier applies.
    const int openLists = table.tierCounts[candidates.empty() ? 0 : candidates.back()];
    const bool isNewest = random.Int(0, 100) < kNewestListPercent;
    // The second draw covers all open lists, the newest included. With three open, the newest
    // comes up in 51 + 49 / 3, or about 67 percent of orders.
    const PickupList& list = table.lists[isNewest ? openLists - 1 : random.Int(0, openLists)];
    const int drawnMultiplier = random.Int(1, kLargestMultiplier + 1);
    const double multiplier = orderID > kLastUnmultipliedId ? drawnMultiplier : 1;

    FactoryOrderTaskData task;
    task.itemId = list.decors[DrawIndex(random, list.decors.size())];
    task.itemRealId = DecorId::Parse(task.itemId).realId;
    // Dropping the material from the candidates keeps it from being asked twice, which would
    // overwrite its first amount.
    const auto ask = [&](int index) {
        task.materials[index] = CalMaterialNumber(player, machines, index, random) * multiplier;
        std::erase(candidates, index);
    };
    ask(list.mainMaterial);
    // The main material is the first of `materialCount`, so counting starts at 1. If the list
    // wants 3, the main material is 1 and the candidates are 0 and 1, the order ends up with only
    // two materials.
    for (int asked = 1; asked < list.materialCount && !candidates.empty(); ++asked) {
        ask(candidates[DrawIndex(random, candidates.size())]);
    }
    // Order 1 takes entry 0, and so on. Only the amount of material 0 is replaced, and this must
    // come before the coins are summed so that the pay fits the amounts.
    if (orderID >= 1 && orderID <= std::ssize(table.firstWoodAmounts)) {
        task.materials[0] = table.firstWoodAmounts[orderID - 1];
    }

    FactoryOrderData order;
    order.id = orderID;
    order.customerId = random.Int(0, kCustomerCount) + 1;
    order.houseValue = random.Int(kLeastHouseValue, kHouseValueEnd);
    // Amounts of 10 and 4 at factors of 2 and 5 are worth 40, which a `prestigeX` of 2 makes 80.
    // The sum must be taken before `task` is moved into the order.
    order.coin = player.prestigeX * std::inner_product(task.materials.begin(), task.materials.end(),
                                                       machines.materialGoldFactors.begin(), 0.0);
    order.factoryOrderTaskDatas.push_back(std::move(task));
    return order;
}

}  // namespace brevanta
