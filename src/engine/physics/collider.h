#pragma once

#include <vector>

#include "engine/physics/shape.h"
#include "engine/scene/object.h"

namespace brevanta {

/// An area around an object of the world that can be found, touched and pressed. It pushes nothing. Its
/// lengths are in the object's coordinates.
class Collider : public Component {
public:
    [[nodiscard]] Shape WorldShape() const {
        return ShapeUnder(Owner().ToWorld() * Affine{.origin = offset});
    }
    /// The upright box around it, in the world.
    [[nodiscard]] Rect Bounds() const { return WorldShape().Bounds(); }
    [[nodiscard]] bool Contains(Vec2 worldPoint) const { return WorldShape().Contains(worldPoint); }

    Vec2 offset{0, 0};

private:
    [[nodiscard]] virtual Shape ShapeUnder(const Affine& toWorld) const = 0;

    void OnEnable() final;
    void OnDisable() final;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 boxSize = {1, 1}) : size(boxSize) {}

    /// Covers what the object's sprite renderer shows now; does nothing without a sprite.
    void FitToSprite();

    Vec2 size;

private:
    [[nodiscard]] Shape ShapeUnder(const Affine& toWorld) const override;
};

/// It stays round: of two different scales it takes the larger.
class CircleCollider : public Collider {
public:
    explicit CircleCollider(float circleRadius = 0.5f) : radius(circleRadius) {}

    float radius;

private:
    [[nodiscard]] Shape ShapeUnder(const Affine& toWorld) const override;
};

class PolygonCollider : public Collider {
public:
    explicit PolygonCollider(std::vector<Vec2> outline) : corners(std::move(outline)) {}

    std::vector<Vec2> corners;

private:
    [[nodiscard]] Shape ShapeUnder(const Affine& toWorld) const override;
};

/// Makes the colliders of its object triggers: it hears, in the fixed step, of every collider of another
/// object that one of them touches.
class TriggerHandler {
public:
    virtual ~TriggerHandler() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// In every later step in which they still touch.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    /// Also at once when either collider is switched off or destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

/// Hears the pointer on the colliders of its object, as the main camera shows them. Of several such objects
/// under the pointer the nearest is pressed. The interface does not hide them: ask
/// `PointerRouter::IsOverInterface`.
class ColliderPressHandler {
public:
    virtual ~ColliderPressHandler() = default;
    virtual void OnColliderDown() {}
    /// In every later frame until the release, wherever the pointer is.
    virtual void OnColliderHeld() {}
    /// Follows every `OnColliderDown`, unless the handler is destroyed first.
    virtual void OnColliderUp() {}
    /// After `OnColliderUp`, when the player let go over the same object.
    virtual void OnColliderClick() {}
};

}  // namespace brevanta
