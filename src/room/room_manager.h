#pragma once

#include <vector>

#include "core/single_instance.h"
#include "room/items/item.h"

namespace brevanta {

/// The registry on the root of a room: its surfaces, and the items that have had their first frame. It keeps
/// their depths in order and starts the room's music.
class RoomManager : public SingleInstance<RoomManager> {
public:
    using Items = std::vector<Handle<Item>>;

    void Register(Item& item);

    /// Null for a value that is not one surface.
    [[nodiscard]] Object* GetBaseByType(BaseType type) const;
    /// An entry for each flag of the set, in ascending order.
    [[nodiscard]] std::vector<Object*> GetBasesByType(BaseType types) const;

    /// Gives the item the nearest depth; those that were in front of it move one place back.
    void ReZAllItems(Item& current);
    /// The same towards the back.
    void ReZInverseAllItems(Item& current);
    // 0 when there is nothing to layer.
    float GetItemTopZ();
    float GetItemBottomZ();
    /// After a frame, parts neighbours in the layer list whose depths are nearly the same.
    Routine SeparateCloseDepths();

    static void RemoveTrashType(int type, int position);
    /// Unless `full`, only the lower part of the sprite counts, where the thing stands.
    static bool CheckPosInSprite(Vec2 position, const SpriteRenderer& renderer, bool full);

    Handle<Object> frontWall;
    Handle<Object> floor;
    Handle<Object> roof;
    Handle<Object> leftWall;
    Handle<Object> rightWall;
    int maxFlowerInRoom = 8;
    int maxPieceInRoom = 8;
    /// What a style picker copies for its blinking preview: an object with a sprite renderer.
    Handle<Object> currentSelectHighlight;

    // An item that has been destroyed may have left an empty handle.
    Items roomItems;
    Items roomBaseItems;
    Items roomCanLayerItems;
    Items roomFlowerItems;

private:
    void OnStart() override;

    /// The layer list without its destroyed items.
    Items& Layered();
};

/// Orders items from far to near, with missing ones last.
struct ItemComparer {
    static int Compare(const Item* x, const Item* y);
};

}  // namespace brevanta
