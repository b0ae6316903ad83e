#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace brevanta {

class Item;

/// Follows a press on the collider of a child of an item. It takes no action of its own.
class ShopBlockButton : public Component, public ColliderPressHandler {
public:
    void OnColliderDown() override;
    void OnColliderHeld() override;
    void OnColliderUp() override;

    bool bPress = false;
    bool bDrag = false;

private:
    void OnStart() override;

    Handle<Item> item;
};

/// Shows and hides all the shop blocks that the scene began with. It starts by hiding them.
class RoomEditMode : public Component {
public:
    void SwitchEditMode();
    [[nodiscard]] bool GetIsEditMode() const { return !active; }

private:
    void OnStart() override { SwitchEditMode(); }

    std::optional<std::vector<Handle<ShopBlockButton>>> listShopBlock;
    /// What the next switch makes of them.
    bool active = false;
};

}  // namespace brevanta
