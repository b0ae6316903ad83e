/*
 * Lets a loose item fall until it touches a collider with one of its target tags, and lets two
 * such items act on each other. `OnUpdate` does the falling, the trigger calls end it through
 * `LandOn`, and a drag clears `bFinishMove` so that the fall can begin again. `InteractPoint`
 * watches a trigger of its own and tells both items when their contact starts and ends, holding
 * one partner at a time.
 */
#include "room/items/interact_item.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace brevanta {
namespace {

/// World units a second.
constexpr float kFallSpeed = 3;

bool IsTaggedAsOneOf(const Collider& collider, TargetTag tags) {
    const TargetTag tag = TargetTagNamed(collider.Owner().tag);
    // The empty tag is ruled out first, because an empty set of flags is contained in every other
    // set.
    return tag != TargetTag{} && HasAll(tags, tag);
}

}  // namespace

void InteractItem::OnTap() {
    Log::Info("Interact Tap");
}

void InteractItem::OnMasterTap() {
    Log::Info("Interact Master Tap");
}

void InteractItem::OnFollowerTap() {
    Log::Info("Interact Follower Tap");
}

void InteractItem::StartDrag() {
    Item::StartDrag();
    bFinishMove = false;
    if (decorItemsCouldLand.empty()) FindTargets();
    BlinkTargets(true);
}

void InteractItem::EndDrag() {
    Item::EndDrag();
    // Forgets a landing made during the drag, so the released item falls. If it already touches a
    // target, `OnTriggerStay` lands it there.
    bFinishMove = false;
    BlinkTargets(false);
}

void InteractItem::StartInteract() {
    Item::StartInteract();
    onStartInteract.Raise();
}

void InteractItem::EndInteract() {
    Item::EndInteract();
    onEndInteract.Raise();
}

void InteractItem::OnUpdate() {
    Item::OnUpdate();
    if (interactPointObject) interactPointObject->SetActive(IsDragging());
    if (IsDragging()) return;
    const Vec2 at = Owner().Position();
    // Touching the floor does not end the fall until `destY` is reached; other targets stop it at
    // once. At 3 units a second, a frame of 0.02 seconds lowers the item by 0.06.
    if (!bFinishMove || (currentTargetTag == TargetTag::Floor && at.y > destY)) {
        Owner().SetPosition({at.x, at.y - kFallSpeed * Current<Clock>().Delta()});
    }
}

void InteractItem::OnFixedUpdate() {
    if (bInteract) onInteracting.Raise();
}

void InteractItem::LandOn(Collider& other) {
    // The first target touched is kept; later contacts are ignored until `bFinishMove` is cleared.
    if (bFinishMove || !IsTaggedAsOneOf(other, targetTag)) return;
    currentTargetTag = TargetTagNamed(other.Owner().tag);
    currentTargetTransfrom = other.Owner();
    bFinishMove = true;
}

void InteractItem::FindTargets() {
    for (const auto& [flag, name] : kTargetTags) {
        const Object* target = HasTargetTag(flag) ? Current<World>().FindWithTag(name) : nullptr;
        if (DecorItem* decor = target ? target->GetInParents<DecorItem>() : nullptr) {
            decorItemsCouldLand.emplace_back(decor);
        }
    }
}

void InteractItem::BlinkTargets(bool on) {
    for (const Handle<DecorItem>& decor : decorItemsCouldLand) {
        if (decor) decor->BlinkImage(on);
    }
}

void InteractPoint::OnCreate() {
    if (const Object* parent = Owner().Parent()) interactItem = parent->Get<InteractItem>();
}

void InteractPoint::OnTriggerEnter(Collider& other) {
    InteractItem* partner = currentInteract ? nullptr : PartnerOf(other);
    if (!partner) return;
    partner->StartInteract();
    interactItem->StartInteract();
    currentInteract = other;
}

void InteractPoint::OnTriggerExit(Collider& other) {
    // Only the collider that began the contact can end it, so brushing past another item does not
    // interrupt the pair.
    InteractItem* partner = currentInteract == &other ? PartnerOf(other) : nullptr;
    if (!partner) return;
    partner->EndInteract();
    interactItem->EndInteract();
    currentInteract = nullptr;
}

InteractItem* InteractPoint::PartnerOf(const Collider& other) const {
    if (!interactItem || !IsTaggedAsOneOf(other, interactItem->interactTag)) return nullptr;
    return other.Owner().Get<InteractItem>();
}

}  // namespace brevanta
