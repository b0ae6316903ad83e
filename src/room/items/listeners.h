#pragma once

#include "core/single_instance.h"

// What the items of a room tell its scene. A scene derives a component from each class that it cares for;
// items work without either.

namespace brevanta {

class Item;
class TrashItem;

/// Hears of drags, drops and cleared litter. The item itself sees to its outline, the sounds and the snap.
class ItemListener : public SingleInstance<ItemListener> {
public:
    /// No item can be pressed meanwhile.
    [[nodiscard]] virtual bool IsReceiptShowing() const = 0;

    /// In every frame of a drag. The meter reads `closeness` out of `maximum`, which it reaches on the item's
    /// spot; `isSafe` says that a drop would snap.
    virtual void OnItemDragged(Item& item, float closeness, float maximum, bool isSafe) = 0;
    /// The item has been dropped, and has not moved since. True snaps it onto its spot.
    virtual bool CheckOrderClaim(Item& item) = 0;
    /// The last call of a drag, when the item lies where it stays.
    virtual void OnItemDropped(Item& item, bool hasSnapped) = 0;

    /// At the tap, before the litter has faded, and only once for each piece of it.
    virtual void CheckOrderTrash(TrashItem& trashItem) = 0;
};

/// Hears what the style picker does.
class DecoratingListener : public SingleInstance<DecoratingListener> {
public:
    virtual void ScrollOffView() = 0;
    virtual void ScrollOnView(float delay) = 0;
    virtual void ShowCoinLimitAlert() = 0;
    virtual void ShowBuyItemFx(const Object& target) = 0;
    virtual void StoreDecorItem(Item& item) = 0;
};

}  // namespace brevanta
