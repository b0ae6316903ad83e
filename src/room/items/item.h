#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/record/house_data.h"
#include "engine/base/event.h"
#include "room/items/item_art.h"

namespace brevanta {

class DecorUIDrag;
class ItemInput;

/// A thing in a room that can be shown, hidden, tapped, dragged and restyled. Where it stands when it is
/// created is its spot. `ItemInput`, which it adds to its object, turns the pointer into its operations.
class Item : public ItemArt {
public:
    /// How near to its spot a dropped item snaps onto it, in world units.
    static constexpr float kSnapDistance = 1;

    [[nodiscard]] Vec2 GetOriginPosition() const { return vOrg; }
    [[nodiscard]] float DistanceFromOrigin() const { return glm::distance(vOrg, Owner().Position()); }
    /// Puts it on its spot, at its first depth, and locks it.
    void GoOrg();

    /// The pointer passes through a locked item.
    void SetNoTouch(bool noTouch);
    [[nodiscard]] bool IsNoTouch() const { return bNoTouch; }

    virtual void OnTap() {}
    virtual void OnMasterTap() {}
    virtual void OnFollowerTap() {}

    virtual void StartDrag();
    virtual void EndDrag();
    /// Puts it down where it is, or on its spot when that is near.
    void Drop();
    [[nodiscard]] bool IsDragging() const { return bDrag; }
    void SetBrag(bool drag) { bDrag = drag; }
    /// Moves it under a point of the screen.
    void OnUIEndDrag(Vec2 screenPoint);
    /// Takes the last drag back when the item now overlaps an object with the tag "Item".
    void CheckCollider();
    /// An item's presses come from the world's colliders, so no interface element ever stands over them.
    [[nodiscard]] static bool IsPointerOverUIObject() { return false; }

    /// Brings it in front of the other items.
    void ReCalculateOrder();
    void GoBottomLayer();
    /// Outlines the item while something larger hides it, or takes the outline away.
    void CheckItemBehind(bool showing);

    virtual void StartInteract() { bInteract = true; }
    virtual void EndInteract() { bInteract = false; }

    /// Keeps the previewed style, and makes the item part of the room.
    void ApplySprite();
    void OnBillboardClosed(bool confirm);

    // For a kind that carries notices or a shop block. An item has none by itself.
    [[nodiscard]] virtual bool IsNotice1Active() const { return false; }
    virtual void HideNotice() {}
    virtual void ShowNotice2() {}
    virtual void HideNotice2() {}
    virtual void RecheckNotice() {}
    virtual void ShowShopBlockButton() {}
    virtual void HideShopBlockButton() {}
    virtual void OnTapShopBlock() {}
    virtual void CheckBuyButton() {}

    // In item_records.cpp.
    virtual void SaveData();
    virtual void LoadData();
    virtual void RemoveData() {}
    void ReloadData();

    [[nodiscard]] bool HasBase(BaseType flags) const { return HasAll(baseType, flags); }
    void AddBase(BaseType flags) { baseType = baseType | flags; }
    /// Toggles the flags, so give it only those that are set.
    void RemoveBase(BaseType flags) { baseType = baseType ^ flags; }
    [[nodiscard]] bool HasTargetTag(TargetTag flags) const { return HasAll(targetTag, flags); }

    ItemType itemType = ItemType::DECOR;
    MoveType moveType = MoveType::STILL;
    BaseType baseType{};
    TargetTag targetTag{};
    TargetTag interactTag{};
    /// The room's name and its own, from its first frame.
    std::string itemID;
    /// From its spot.
    Vec2 moveRangeMin{0, 0};
    Vec2 moveRangeMax{0, 0};
    /// It is drawn for the left wall, and mirrored on the right one.
    bool IsLeftSide = true;
    /// True in the room scene, from its first frame.
    bool isEditMode = true;
    /// Picking it up changes no depths.
    bool isKeepLayer = false;
    /// It is part of the room.
    bool isAvailable = false;
    bool isStored = false;
    bool isBase = false;
    std::shared_ptr<Material> outlineTopMat;
    /// When a style picker first makes it available.
    Event<> availableCallback;

    /// An ordered piece has a card, at this place among the cards.
    Handle<DecorUIDrag> decorUIDrag;
    int taskIndex = 0;

    bool isFollowBase = false;
    int flowerDecorID = 0;
    int adsPrice = 0;
    bool bSkipSave = false;
    /// 0 or 1 is what the next `LoadData` makes of `isStored`.
    int overrideStored = -1;
    std::optional<RoomItemData> roomItemDataRef;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    bool bInteract = false;

private:
    friend class ItemInput;

    void ShowFirstArt();
    void FindBases();
    void ReportDrag();
    void ShowOutline(bool show);

    Vec2 vOrg{0, 0};
    float fZOrg = 0;
    bool bNoTouch = false;
    bool bFirstUpdate = true;
    bool bDrag = false;
    /// The pointer, in the world.
    Vec2 vTouch{0, 0};
    /// The place, depth and mirroring before the last drag.
    Vec3 vLastPos{0, 0, 0};
    bool bPrevFlipX = false;
    std::vector<Handle<Collider>> baseColliders;
    Handle<SpriteRenderer> outline_;
};

}  // namespace brevanta
