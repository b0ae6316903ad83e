#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/record/player_data.h"
#include "engine/base/random.h"
#include "engine/base/run.h"
#include "factory/machines/machine_table.h"
#include "orders/map/city_table.h"
#include "room/order_catalogue.h"

namespace brevanta {

/// How long the offers of the map stay.
inline constexpr double kOfferLifeSeconds = 4 * 60 * 60;

/// A range of numbers that moves up with each order finished on a map. Each new offer uses one of them up.
struct OfferWindow {
    static OfferWindow At(int prestigeCount, int finishedOnMap, int catalogueSize);

    [[nodiscard]] int Size() const { return high < low ? 0 : high - low + 1; }

    int low = 0;
    int high = 0;

    bool operator==(const OfferWindow&) const = default;
};

/// What delivery orders are made from; the run's own tables unless others are given.
struct DeliveryTables {
    const MachineTable& machines = Machines();
    const StyleTable& styles = Current<StyleTable>();
    const OrderDecorScriptable& catalogue = Current<OrderDecorScriptable>();
    const CityTable& city = Current<CityTable>();
};

/// Makes the offers of the order map from a record, the tables and the run's generator. It needs no scene.
class DeliveryGenerator {
public:
    explicit DeliveryGenerator(PlayerData& player, const DeliveryTables& tables = {})
        : player_(player), tables_(tables) {}

    /// Replaces as many offers as the window allows, and returns how many. The other slots keep theirs.
    int RefreshNewOrder();
    /// Uses up an order id. The styles count from 1.
    FactoryOrderData CreateOrderDataFromID(int minStyle, int maxStyle);
    /// A place for a pin in the player's town, whose number is written to `map`.
    Vec3 GetPosition(int& map);
    /// Like an order's entry, but with the same chance for each of the room's.
    const OrderDecor& DrawAnyEntry(int minStyle, int maxStyle);

private:
    /// Both ends included.
    int Draw(int min, int max) { return random_.Int(min, max + 1); }

    std::string DrawRoomName(int minStyle, int maxStyle);
    /// Throws when there is none.
    [[nodiscard]] std::vector<const OrderDecor*> EntriesOf(const std::string& roomName) const;
    const OrderDecor& DrawEntry(const std::string& roomName);
    std::vector<DecorMaterial> DrawDecors(const OrderDecor& entry, int count);
    void AddTask(FactoryOrderData& order, const DecorMaterial& decor);
    [[nodiscard]] double CoinsPerSecond() const;

    void FillSlot(int slot);
    void MovePinClearOf(int slot, std::initializer_list<int> otherSlots);

    PlayerData& player_;
    DeliveryTables tables_;
    Random& random_ = Current<Random>();
};

/// Every point of the triangle is as likely as any other.
Vec2 RandomPointInTriangle(Vec2 a, Vec2 b, Vec2 c, Random& random);

}  // namespace brevanta
