#pragma once

#include <string>
#include <utility>

#include "engine/gfx/bitmap.h"
#include "engine/gfx/camera.h"
#include "engine/scene/world.h"
#include "room/items/furniture.h"
#include "room/items/listeners.h"
#include "room/room_manager.h"
#include "support/hub_test.h"

namespace brevanta {

/// Counts what the items report, and lets them snap by the usual rule.
class CountingListener : public ItemListener {
public:
    [[nodiscard]] bool IsReceiptShowing() const override { return isReceiptShowing; }
    void OnItemDragged(Item& /*item*/, float closeness, float maximum, bool safe) override {
        meter = closeness / maximum;
        isSafe = safe;
    }
    bool CheckOrderClaim(Item& item) override { return item.DistanceFromOrigin() <= Item::kSnapDistance; }
    void OnItemDropped(Item& /*item*/, bool /*hasSnapped*/) override { ++drops; }
    void CheckOrderTrash(TrashItem& /*trashItem*/) override { ++cleared; }

    bool isReceiptShowing = false;
    float meter = 0;
    bool isSafe = false;
    int drops = 0;
    int cleared = 0;
};

/// A main camera on the whole screen, and a listener.
class ItemsFixture : public HubTest {
protected:
    ItemsFixture() { camera.Owner().tag = Camera::kMainTag; }

    static SpriteRef Square(int pixels = 100) { return MakeSprite(Bitmap(pixels, pixels, kWhite)); }

    /// One unit each way. It has its first frame when the test has set it up.
    template <class Kind>
    static Kind& AddItem(Vec2 at, MoveType moveType = MoveType::STILL, float depth = 0) {
        Object& object = Object::Create("Item");
        object.SetPosition(at);
        object.SetDepth(depth);
        object.Add<SpriteRenderer>(Square());
        object.Add<BoxCollider>();
        Kind& item = object.Add<Kind>();
        item.moveType = moveType;
        return item;
    }

    static RoomManager& AddRegistry() { return Object::Create("Room").Add<RoomManager>(); }

    [[nodiscard]] Vec2 OnScreen(Vec2 world) const { return camera.WorldToScreen(world); }

    /// Picks the item up and moves the pointer to a point of the world.
    void Carry(const Item& item, Vec2 pointer) {
        const Vec2 grip = OnScreen(item.Owner().Position());
        Press(grip);
        MoveTo(grip + Vec2(15, 0));
        MoveTo(OnScreen(pointer));
    }
    void LetGo() { Release(Current<Input>().Primary().position); }

    Camera& camera = Object::Create("Camera").Add<Camera>();
    CountingListener& listener = Object::Create("Listener").Add<CountingListener>();
};

}  // namespace brevanta
