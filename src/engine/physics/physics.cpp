/*
 * Keeps the enabled colliders and answers queries by testing them one by one and sorting the hits.
 * The fixed step compares the contacts found now with those remembered in `contacts_`: vanished
 * ones end first, then the rest enter or stay. Handlers may switch colliders off while they are
 * told, so loops that tell them run over copies.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <tuple>

#include "engine/gfx/camera.h"
#include "engine/gfx/drawable.h"
#include "engine/scene/handlers.h"

namespace brevanta {
namespace {

auto Nearness(const Collider* collider) {
    const Object& object = collider->Owner();
    const Drawable* drawable = object.Get<Drawable>();
    // Sorted in descending order, so depth is negated: depth 1 gives -1 and comes before depth 5
    // with -5. Ties go to the higher sorting order, then to the greater place in the tree.
    return std::tuple(-object.WorldDepth(), drawable ? drawable->sortingOrder : 0, object.PlaceInTree());
}

template <class Test>
std::vector<Collider*> NearestFirst(const std::vector<Handle<Collider>>& colliders, Test test) {
    std::vector<Collider*> found;
    for (const Handle<Collider>& collider : colliders) {
        if (collider->IsLive() && test(*collider)) found.push_back(collider.Get());
    }
    std::ranges::stable_sort(found, std::greater{}, Nearness);
    return found;
}

}  // namespace

std::vector<Collider*> Physics::At(Vec2 worldPoint) const {
    return NearestFirst(colliders_, [&](const Collider& collider) { return collider.Contains(worldPoint); });
}

std::vector<Collider*> Physics::Raycast(const Camera& camera, Vec2 screenPoint) const {
    std::vector<Collider*> hits = At(camera.ScreenToWorld(screenPoint));
    std::erase_if(hits, [&](const Collider* hit) {
        return !camera.ScreenAreaFor(hit->Owner().layer).Contains(screenPoint);
    });
    return hits;
}

std::vector<Collider*> Physics::InFrontOf(Vec2 worldPoint, float depth) const {
    std::vector<Collider*> hits = At(worldPoint);
    // What lies at the starting depth is not in front of it: with depth 5, a collider at 4 stays
    // and one at 5 goes.
    std::erase_if(hits, [depth](const Collider* hit) { return hit->Owner().WorldDepth() >= depth; });
    return hits;
}

std::vector<Collider*> Physics::Overlapping(const Collider& collider) const {
    const Shape shape = collider.WorldShape();
    return NearestFirst(colliders_, [&](const Collider& other) {
        return &other.Owner() != &collider.Owner() && shape.Overlaps(other.WorldShape());
    });
}

void Physics::StepTriggers() {
    const std::vector<Contact> found = FindContacts();
    for (const Contact& contact : std::vector(contacts_)) {
        if (std::ranges::find(found, contact) == found.end()) End(contact);
    }
    for (const Contact& contact : found) {
        // An earlier handler may have switched either of them off.
        if (!contact.trigger->IsLive() || !contact.other->IsLive()) continue;
        const bool isNew = std::ranges::find(contacts_, contact) == contacts_.end();
        // Recorded before the call: if the handler switches a collider off, `Remove` finds the
        // contact and the exit follows the enter.
        if (isNew) contacts_.push_back(contact);
        Handlers<TriggerHandler>(contact.trigger->Owner())
            .Tell(isNew ? &TriggerHandler::OnTriggerEnter : &TriggerHandler::OnTriggerStay, *contact.other);
    }
}

void Physics::Add(Collider& collider) {
    colliders_.emplace_back(collider);
}

void Physics::Remove(Collider& collider) {
    // Leaves the list first, so that a query from an exit handler no longer finds it.
    std::erase(colliders_, &collider);
    for (const Contact& contact : std::vector(contacts_)) {
        if (contact.trigger == &collider || contact.other == &collider) End(contact);
    }
}

std::vector<Physics::Contact> Physics::FindContacts() const {
    std::vector<Collider*> triggers;
    for (const Handle<Collider>& collider : colliders_) {
        if (Handlers<TriggerHandler>(collider->Owner()).IsLive()) triggers.push_back(collider.Get());
    }
    if (triggers.empty()) return {};

    // Each of these shapes is worked out once, not again for every trigger.
    std::vector<std::pair<Collider*, Shape>> shapes;
    for (const Handle<Collider>& collider : colliders_)
        shapes.emplace_back(collider.Get(), collider->WorldShape());

    std::vector<Contact> contacts;
    for (Collider* trigger : triggers) {
        const Shape own = trigger->WorldShape();
        for (const auto& [other, shape] : shapes) {
            // Two triggers that touch give two contacts, one for each side.
            if (&other->Owner() != &trigger->Owner() && own.Overlaps(shape))
                contacts.push_back({trigger, other});
        }
    }
    return contacts;
}

void Physics::End(const Contact& contact) {
    // An earlier handler may have ended this contact while the caller walks its copy; the check
    // keeps the exit from being told twice.
    if (std::erase(contacts_, contact) == 0) return;
    Handlers<TriggerHandler>(contact.trigger->Owner()).Tell(&TriggerHandler::OnTriggerExit, *contact.other);
}

}  // namespace brevanta
