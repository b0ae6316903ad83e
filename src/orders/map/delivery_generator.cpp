/*
 * Turns the player's progress into new delivery orders and writes them to the map slots of the
 * record. RefreshNewOrder takes the number of slots to refill from OfferWindow; FillSlot then
 * builds an order for a slot and gives it a pin, and MovePinClearOf draws the pin again while it
 * stands too close to others. CreateOrderDataFromID picks a catalogue entry, sets the reward and
 * adds a task for each decor that it keeps. The draws share one generator, so adding, dropping or
 * reordering a draw changes what the later ones give.
 */
#include "orders/map/delivery_generator.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/progression.h"
#include "core/record/decor_id.h"
#include "core/record/time_text.h"
#include "engine/base/log.h"
#include "factory/machines/machine_rules.h"
#include "orders/order_rules.h"
#include "room/room_table.h"

namespace brevanta {
namespace {

constexpr int kWindowColumns = 10;
/// A row for each prestige count; later counts use the last.
constexpr std::array<std::array<int, kWindowColumns>, 9> kWindows{{
    {2, 4, 6, 8, 10, 12, 14, 16, 18, 20},
    {2, 6, 12, 18, 22, 24, 26, 28, 30, 32},
    {2, 10, 20, 24, 28, 32, 34, 36, 38, 40},
    {4, 16, 24, 30, 34, 38, 42, 44, 46, 48},
    {6, 20, 28, 36, 42, 46, 50, 52, 54, 56},
    {8, 24, 34, 38, 46, 50, 55, 58, 60, 62},
    {10, 26, 34, 40, 46, 52, 58, 62, 66, 70},
    {12, 30, 38, 46, 55, 60, 65, 70, 72, 74},
    {14, 30, 40, 50, 60, 70, 75, 77, 79, 82},
}};

/// A new player's first three orders are chosen by hand, and need less.
struct TutorialOrder {
    int catalogueEntry;
    double materialShare;
};
// Picked by order id, counted from kFirstDeliveryId: the first order uses catalogue entry 0 and
// asks for 40 percent of the usual materials, the third uses entry 1 and asks for 80 percent.
constexpr std::array<TutorialOrder, 3> kTutorialOrders{{{0, 0.4}, {4, 0.6}, {1, 0.8}}};

constexpr int kFirstOrderCustomer = 8;
constexpr int kFirstOrderGems = 140;
constexpr double kFirstOrderSeconds = 86400;

constexpr int kFewestTasks = 4;
// A material's effort sets both how much of it a piece needs, in seconds of output, and the time allowed.
constexpr int kBaseEffort = 30;
constexpr int kEffortPerFame = 10;
constexpr double kOutputSecondsPerEffort = 3;
constexpr float kAllowedSecondsPerEffort = 5;
/// What is left of the rewards once the step's fame is complete.
constexpr double kOverPrestigeShare = 0.5;

/// After so many, a pin stays where it is, even beside another.
constexpr int kMostPinDraws = 200;

const TutorialOrder* TutorialOrderOf(int id) {
    const bool isOne = id >= kFirstDeliveryId && id - kFirstDeliveryId < std::ssize(kTutorialOrders);
    return isOne ? &kTutorialOrders[id - kFirstDeliveryId] : nullptr;
}

}  // namespace

// Entries of the row on both sides of the finished count bound the window. In the first row, 0
// finished orders give 1 to 3, and 1 finished gives 3 to 5. Past the row the bounds are computed,
// and the high end stops at the catalogue's size: 12 finished orders with 24 entries give 23 to
// 24, so two offers, and further on the window is empty.
OfferWindow OfferWindow::At(int prestigeCount, int finishedOnMap, int catalogueSize) {
    const auto& row = kWindows[std::clamp<int>(prestigeCount, 0, kWindows.size() - 1)];
    const int m = std::max(finishedOnMap, 0);
    OfferWindow window{.low = 1};
    if (m > kWindowColumns) {
        // Worked out in double, so that a huge count saturates instead of overflowing an int.
        window.low = SaturateToInt(row.back() + 1 + 2.0 * (m - 11));
    } else if (m > 0) {
        window.low = row[m - 1] + 1;
    }
    window.high = m < kWindowColumns - 1
                      ? row[m + 1] - 1
                      : std::min(catalogueSize, SaturateToInt(row.back() - 1 + 2.0 * (m - 8)));
    return window;
}

int DeliveryGenerator::RefreshNewOrder() {
    const OfferWindow window = OfferWindow::At(player_.prestigeCount, player_.currentMapOrder,
                                               static_cast<int>(tables_.catalogue.orderDecors.size()));
    Log::Warning("Order Low {:2}Order Hight {:2}", window.low, window.high);
    const int count = std::min(window.Size(), kMapSlotCount);
    if (count >= 1) {
        Log::Info(">>>>> Current Level Main House :{}", player_._levelMainHouse);
        FillSlot(1);
    }
    if (count >= 2) {
        FillSlot(2);
        MovePinClearOf(2, {1});
    }
    if (count >= 3) {
        FillSlot(3);
        MovePinClearOf(3, {1, 2});
    }
    // Slot 1 was placed without a check. When fewer than three slots are refilled, the others keep
    // their old pins, and this is the step that moves slot 1 away from those. After a full refill
    // it moves the pin only if an earlier pass ran out of draws.
    if (count >= 1) MovePinClearOf(1, {2, 3});

    // The marks are cleared and the lifetime starts anew even for slots that kept their offers,
    // and also when the count is 0.
    for (int slot = 1; slot <= kMapSlotCount; ++slot) player_.mapOrderData.Slot(slot).cancelled = false;
    player_.mapOrderData.timeRemaining = TimeFromNow(kOfferLifeSeconds);
    return count;
}

void DeliveryGenerator::FillSlot(int slot) {
    const MapOrderData::SlotFields fields = player_.mapOrderData.Slot(slot);
    fields.order = CreateOrderDataFromID(1, std::min(player_._levelMainHouse, kRoomStyleCount));
    // Has to follow the assignment of the order, because it also writes the town into that order's
    // map field.
    fields.position = GetPosition(fields.order->map);
}

void DeliveryGenerator::MovePinClearOf(int slot, std::initializer_list<int> otherSlots) {
    const MapOrderData::SlotFields fields = player_.mapOrderData.Slot(slot);
    const auto isTooClose = [&](int other) {
        return glm::distance(fields.position, player_.mapOrderData.Slot(other).position) <
               CityTable::kPinSpacing;
    };
    for (int draws = 0; draws < kMostPinDraws && std::ranges::any_of(otherSlots, isTooClose); ++draws) {
        fields.position = GetPosition(fields.order->map);
    }
}

Vec3 DeliveryGenerator::GetPosition(int& map) {
    map = MapNumberAt(player_.prestigeCount);
    const std::vector<Vec2>& pins = tables_.city.areas[map - 1].pins;
    // Int leaves out its upper end, unlike Draw, so the size can be passed as it is. CityTable has
    // made sure that the list is not empty.
    return {pins.at(random_.Int(0, static_cast<int>(pins.size()))), 0};
}

FactoryOrderData DeliveryGenerator::CreateOrderDataFromID(int minStyle, int maxStyle) {
    const OrderDecor* entry = &DrawEntry(DrawRoomName(minStyle, maxStyle));

    FactoryOrderData order;
    order.customerId = Draw(1, kCustomerCount);
    // The id is used up in the record at once. Adding in double and saturating keeps the highest
    // int from wrapping round.
    order.id = player_.prevOrderId = SaturateToInt(player_.prevOrderId + 1.0);
    const bool isFirst = order.id == kFirstDeliveryId;
    // A tutorial order replaces the entry drawn above, but that draw has still been made.
    if (const TutorialOrder* tutorial = TutorialOrderOf(order.id)) {
        entry = &tables_.catalogue.orderDecors.at(tutorial->catalogueEntry);
    }
    order.houseValue = Draw(10, 50);
    order.roomName = entry->roomName;
    order.description = entry->description;
    order.theme = DecorId::Parse(entry->decors.at(0).decor).theme;
    order.shipping = true;

    // Gems, booster and the choice between them are all drawn although one of the two is paid, so
    // the number of draws here does not depend on the outcome. The choice is even: 2 pays gems, 3
    // a booster.
    const int gems = Draw(5, 14);
    constexpr std::array kBoosters{"Booster_1.1", "Booster_2.1", "Booster_4.1"};
    const char* booster = kBoosters[Draw(1, 3) - 1];
    const bool paysGems = Draw(2, 3) == 2;

    const int taskCount = Draw(kFewestTasks, kMostTasks);
    // The first order keeps its entry's decors from the front and is cut to length below; later
    // ones lose random decors until the count fits. An entry with fewer decors than the count
    // yields fewer tasks.
    std::vector<DecorMaterial> decors = isFirst ? entry->decors : DrawDecors(*entry, taskCount);
    if (std::ssize(decors) > taskCount) decors.resize(taskCount);
    for (const DecorMaterial& decor : decors) AddTask(order, decor);

    const double share = player_.isOverPrestige ? kOverPrestigeShare : 1;
    // At 10 coins per second, with 4 tasks and a draw of 50, the base is 10 * 4 * 150 = 6000
    // coins, before the prestige factor and the share.
    order.coin = CoinsPerSecond() * taskCount * (100 + Draw(0, 99)) * player_.prestigeX * share;
    if (isFirst) {
        order.customerId = kFirstOrderCustomer;
        order.gem = kFirstOrderGems;
        order.timeToFinish = kFirstOrderSeconds;
    } else if (paysGems) {
        // The cast drops the fraction: 13 gems at half share become 6.
        order.gem = static_cast<int>(gems * share);
    } else {
        order.booster = booster;
    }
    return order;
}

std::string DeliveryGenerator::DrawRoomName(int minStyle, int maxStyle) {
    const StyleBigRoom& style = tables_.styles.styleBigRooms.at(Draw(minStyle - 1, maxStyle - 1));
    std::string roomName = style.GetRandomStyleRoomData().GetRoomNameWithRandomIndex();
    Log::Info(">>>>> Room Name Condition :{}", roomName);
    return roomName;
}

std::vector<const OrderDecor*> DeliveryGenerator::EntriesOf(const std::string& roomName) const {
    std::vector<const OrderDecor*> entries;
    for (const OrderDecor& entry : tables_.catalogue.orderDecors) {
        if (entry.roomName == roomName) entries.push_back(&entry);
    }
    if (entries.empty()) throw std::out_of_range("The catalogue has no order for " + roomName);
    return entries;
}

// Tosses a coin at each entry and stops on a 1, so earlier entries are likelier. Of three, the
// first has a chance of 1/2 and the other two 1/4 each, as the last is kept whatever its toss.
// EntriesOf throws on an empty list, so chosen is set.
const OrderDecor& DeliveryGenerator::DrawEntry(const std::string& roomName) {
    const OrderDecor* chosen = nullptr;
    for (const OrderDecor* entry : EntriesOf(roomName)) {
        Log::Info(">>>>> room name{}", entry->roomName);
        chosen = entry;
        if (Draw(0, 1) == 1) break;
    }
    Log::Info(">>>>> room name{}", roomName);
    return *chosen;
}

const OrderDecor& DeliveryGenerator::DrawAnyEntry(int minStyle, int maxStyle) {
    const std::vector<const OrderDecor*> entries = EntriesOf(DrawRoomName(minStyle, maxStyle));
    return *entries[random_.Int(0, static_cast<int>(entries.size()))];
}

std::vector<DecorMaterial> DeliveryGenerator::DrawDecors(const OrderDecor& entry, int count) {
    std::vector<DecorMaterial> decors = entry.decors;
    while (std::ssize(decors) > count) {
        // Erasing in place keeps the remaining decors in catalogue order.
        decors.erase(decors.begin() + random_.Int(0, static_cast<int>(decors.size())));
    }
    return decors;
}

void DeliveryGenerator::AddTask(FactoryOrderData& order, const DecorMaterial& decor) {
    FactoryOrderTaskData& task = order.factoryOrderTaskDatas.emplace_back();
    task.itemId = decor.decor;
    task.itemRealId = DecorId::Parse(decor.decor).realId;

    // Play never leaves the step's fame outside these bounds; a damaged record must not ask for less than
    // nothing.
    const int fame = std::clamp(progression::FameBeyond(player_.fameCount, player_.prestigeCount), 0,
                                progression::FameForStep(player_.prestigeCount));
    const TutorialOrder* tutorial = TutorialOrderOf(order.id);
    for (int i = 0; i < kMaterialCount; ++i) {
        if (decor.factors[i] <= 0) continue;
        // A factor of 20, a draw of 10 and a fame of 3 give 20 + 10 + 30 + 30 = 90. That asks for
        // 270 seconds of the machine's output and allows 450 seconds.
        const auto effort =
            static_cast<float>(decor.factors[i] + Draw(0, 29) + kEffortPerFame * fame + kBaseEffort);
        const MachineRules machine(tables_.machines, player_, i + 1);
        // A machine at level 0 is rated as level 1, so the need is that of a machine just built.
        task.materials[i] =
            machine.OutputRate(std::max(machine.Level(), 1)) * effort * kOutputSecondsPerEffort;
        if (tutorial) task.materials[i] *= tutorial->materialShare;
        order.timeToFinish = std::trunc(effort * kAllowedSecondsPerEffort);
    }
}

double DeliveryGenerator::CoinsPerSecond() const {
    double rate = 0;
    for (int i = 0; i < kMaterialCount; ++i) {
        const MachineRules machine(tables_.machines, player_, i + 1);
        // Stops at the first machine that is not built, so any after it would not count. With none
        // built the rate is 0, and so is an order's coin reward.
        if (machine.Level() < 1) break;
        rate += machine.OutputRate(machine.Level()) * tables_.machines.materialGoldFactors[i];
    }
    return rate;
}

Vec2 RandomPointInTriangle(Vec2 a, Vec2 b, Vec2 c, Random& random) {
    Vec2 weights{random.Float(), random.Float()};
    // The two weights span a parallelogram, and the half beyond the triangle is mirrored back into
    // it: 0.7 and 0.6 add up to 1.3 and become 0.3 and 0.4.
    if (weights.x + weights.y >= 1) weights = 1.f - weights;
    return a + weights.x * (b - a) + weights.y * (c - a);
}

}  // namespace brevanta
