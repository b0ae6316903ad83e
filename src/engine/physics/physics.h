#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace brevanta {

class Camera;

/// Knows the live colliders: finds them, and tells triggers what they touch. Every query gives the nearest
/// first: by depth, and at equal depth the one whose object is drawn on top.
class Physics {
public:
    [[nodiscard]] std::vector<Collider*> At(Vec2 worldPoint) const;
    /// What a ray meets that goes into the camera's picture at this point; nothing outside its viewport.
    [[nodiscard]] std::vector<Collider*> Raycast(const Camera& camera, Vec2 screenPoint) const;
    /// What a ray meets that goes from this point and depth towards the viewer.
    [[nodiscard]] std::vector<Collider*> InFrontOf(Vec2 worldPoint, float depth) const;
    /// Those of other objects that touch `collider`.
    [[nodiscard]] std::vector<Collider*> Overlapping(const Collider& collider) const;

    /// A part of the engine's fixed step.
    void StepTriggers();

private:
    friend class Collider;

    struct Contact {
        bool operator==(const Contact&) const = default;

        Handle<Collider> trigger;
        Handle<Collider> other;
    };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    [[nodiscard]] std::vector<Contact> FindContacts() const;
    void End(const Contact& contact);

    std::vector<Handle<Collider>> colliders_;
    std::vector<Contact> contacts_;
};

}  // namespace brevanta
