#pragma once

#include <vector>

#include "engine/gfx/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "room/items/item_types.h"

namespace brevanta {

/// The side of an item that is seen: its styles, the one that it shows, and the collider that fits it. It
/// needs a sprite renderer on its object.
class ItemArt : public Component {
public:
    [[nodiscard]] SpriteRenderer& GetSpriteRenderer() const { return Owner().Require<SpriteRenderer>(); }
    /// Null without one.
    [[nodiscard]] Collider* GetCollider() const { return itemCollider.Get(); }
    /// The collider's edges, from the item's position.
    [[nodiscard]] const Rect& Edges() const { return edges_; }

    [[nodiscard]] int GetCurrentLevel() const { return itemLevel; }
    /// Sets `itemLevel` and shows that style at once, also on a hidden item.
    void SetLevel(int level);
    /// Null for a number that is not from 1 to the count of styles.
    [[nodiscard]] ItemLevelSprite* Style(int level);

    /// Shows the sprite, unless it is null, and fits a box collider to what is shown.
    void ChangeSprite(SpriteRef sprite);
    /// Previews a style.
    void SetTempSpriteIndex(int index);
    /// Drops the preview.
    void ResetItemSprite();

    /// From 1; at 0 the item has no style and shows `itemSlotSprite`.
    int itemLevel = 0;
    /// The style on show, which differs from `itemLevel` during a preview.
    int nTempLevel = 0;
    std::vector<ItemLevelSprite> itemLevelSprites;
    SpriteRef itemSlotSprite;
    /// The art of the child "Window", once the item has started.
    Handle<SpriteRenderer> windowRenderer;

protected:
    void FindCollider() { itemCollider = Owner().Get<Collider>(); }
    void FindWindow();
    void MeasureEdges();
    /// Shows `itemLevel`, except that style 1 is the art that the item was built with. False when that stays.
    bool ShowLevel();
    /// Makes the window's present art what a dropped preview of an unstyled item goes back to.
    void KeepWindowSprite();
    /// Makes the preview the item's style, which is then paid for.
    void KeepPreview();

private:
    /// Logs it when the item has no style `itemLevel`.
    const ItemLevelSprite* OwnStyle();
    void Show(SpriteRef sprite, SpriteRef window);

    Handle<Collider> itemCollider;
    SpriteRef windowTempSprite;
    Rect edges_;
};

}  // namespace brevanta
