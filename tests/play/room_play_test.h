#pragma once

#include <fmt/core.h>

#include "play/factory_test.h"
#include "room/delivery/task_cards.h"
#include "room/items/item_movement.h"
#include "room/items/trash_item.h"
#include "room/room_scene_ui.h"
#include "room/room_table.h"
#include "ui/overlay/popup_manager.h"

namespace brevanta {

/// Plays in a customer's room.
class RoomPlayTest : public FactoryTest {
protected:
    /// Crafted and ready to ship.
    static FactoryOrderData OrderFor(const RoomLayout& room, const std::vector<int>& pieces, int theme = 0) {
        FactoryOrderData order;
        order.id = 1005;
        order.customerId = 1;
        order.coin = 1000;
        order.roomName = room.name;
        order.theme = theme;
        order.shipping = true;
        for (const int piece : pieces) {
            FactoryOrderTaskData& task = order.factoryOrderTaskDatas.emplace_back();
            task.itemRealId = room.RealId(piece);
            task.itemId = fmt::format("{}({})", task.itemRealId, theme);
            task.finished = true;
        }
        return order;
    }

    static const RoomLayout& FirstRoom() { return Current<RoomTable>().rooms.front(); }
    static RoomSceneUI& Scene() { return *RoomSceneUI::Instance(); }
    static Item& Piece(const std::string& name) { return Scene().room->Find(name)->Require<Item>(); }

    /// Goes to the room with these orders in the record, and waits for the truck.
    void Visit(std::vector<FactoryOrderData> orders) {
        Player().factoryOrderDatas = std::move(orders);
        PopupManager::Instance()->ShowLoadingCover(scene::kRoom);
        WaitForCards();
    }
    void WaitForCards() {
        WaitForScene(scene::kRoom);
        game->Wait(5);
    }

    /// A world position as the driver names it.
    static Vec2 PointAt(Vec2 world) { return playtest::Flipped(Scene().mainCamera->WorldToScreen(world)); }
    /// Where the pointer lets go for the piece to land so far from its spot.
    static Vec2 AimFor(const std::string& name, Vec2 miss = {0, 0}) {
        return PointAt(Piece(name).GetOriginPosition() + miss - kCarryOffset);
    }
    void Place(const std::string& name, Vec2 miss = {0, 0}) { game->Drag("UI_" + name, AimFor(name, miss)); }

    static std::vector<std::string> Litter() {
        std::vector<std::string> names;
        for (const TrashItem* item : Scene().room->GetAllInChildren<TrashItem>()) {
            if (item->Owner().IsActive()) names.push_back(item->Owner().name);
        }
        return names;
    }

    /// From the claim button to the share popup.
    void Claim() {
        game->Tap("orderClaimButton");
        game->Wait(0.5);
        game->Tap("getPaidButton");
        game->Wait(2.5);
    }
};

}  // namespace brevanta
