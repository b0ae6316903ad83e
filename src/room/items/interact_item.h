#pragma once

#include <vector>

#include "room/items/furniture.h"

namespace brevanta {

/// A loose thing that falls until it meets one of its targets. The targets blink while it is dragged.
class InteractItem : public Item, public TriggerHandler {
public:
    InteractItem() { itemType = ItemType::INTERACT; }

    void OnTap() override;
    void OnMasterTap() override;
    void OnFollowerTap() override;
    void StartDrag() override;
    void EndDrag() override;
    void StartInteract() override;
    void EndInteract() override;

    void OnTriggerEnter(Collider& other) override { LandOn(other); }
    void OnTriggerStay(Collider& other) override {
        if (!IsDragging()) LandOn(other);
    }

    Event<> onStartInteract;
    Event<> onEndInteract;
    /// In every fixed step between those two.
    Event<> onInteracting;
    /// Shown only while the item is dragged.
    Handle<Object> interactPointObject;

    /// It has landed, on this.
    bool bFinishMove = false;
    TargetTag currentTargetTag{};
    Handle<Object> currentTargetTransfrom;
    /// On the floor it sinks down to this height.
    float destY = 0;

private:
    void OnUpdate() override;
    void OnFixedUpdate() override;

    void LandOn(Collider& other);
    void FindTargets();
    void BlinkTargets(bool on);

    std::vector<Handle<DecorItem>> decorItemsCouldLand;
};

/// A trigger on a child of an `InteractItem`: the spout of a bottle, say. While it touches another such item
/// whose tag is among its parent's `interactTag`, the two interact.
class InteractPoint : public Component, public TriggerHandler {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnCreate() override;
    void OnStart() override { OnCreate(); }

    /// Null for a collider that it does not react to.
    [[nodiscard]] InteractItem* PartnerOf(const Collider& other) const;

    Handle<InteractItem> interactItem;
    Handle<Collider> currentInteract;
};

}  // namespace brevanta
