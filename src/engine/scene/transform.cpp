/*
 * Turns an object's placement in its parent into a size and a matrix to the world, worked out when
 * first read and then kept. A setter that changes a value marks the object and all below it stale,
 * and Resolve later brings the parents up to date before the object itself. World scale, rotation
 * and depth are not kept but gathered up the tree at each call.
 */
#include "engine/scene/transform.h"

#include <cmath>

#include "engine/scene/object.h"

namespace brevanta {

Transform::Transform() = default;
Transform::~Transform() = default;

void Transform::SetPosition(Vec2 position) {
    SetLocalPosition(parent_->ToWorld().Inverse().Point(position));
}

// Multiplied axis by axis, so neither rotation nor tilt has a part in it.
Vec2 Transform::WorldScale() const {
    return parent_ ? parent_->WorldScale() * placement_.scale : placement_.scale;
}

float Transform::WorldRotation() const {
    return placement_.rotation + (parent_ ? parent_->WorldRotation() : 0);
}

void Transform::SetWorldRotation(float degrees) {
    SetRotation(degrees - parent_->WorldRotation());
}

float Transform::WorldDepth() const {
    return placement_.depth + (parent_ ? parent_->WorldDepth() : 0);
}

void Transform::SetWorldDepth(float depth) {
    SetDepth(depth - parent_->WorldDepth());
}

void Transform::SetAnchors(Vec2 min, Vec2 max) {
    Change(placement_.anchorMin, min);
    Change(placement_.anchorMax, max);
}

void Transform::Stretch(Vec2 margin) {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta(-2.f * margin);
    // A margin of 10 in a parent 100 wide gives a width of 80. With the pivot at 0 it sits 10 from
    // the left edge, with 0.5 the offset is 0.
    SetAnchoredPosition(margin * (1.f - 2.f * placement_.pivot));
}

void Transform::Invalidate() {
    // What is below is stale already, so repeated changes cost one walk.
    if (isStale_) return;
    isStale_ = true;
    for (const auto& child : children_) child->Invalidate();
}

void Transform::Resolve() const {
    isStale_ = false;
    // The root has nothing to be placed in and leaves its resolution as it is.
    if (!parent_) return;
    // As AnchorPoint and AnchorSpan have it, with the parent looked up once: this runs for every object that
    // moves.
    const Transform& parent = *parent_;
    const Resolution& above = parent.Resolved();
    Vec2 scale = placement_.scale;
    if (placement_.tilt != Vec2{0, 0}) {
        const Vec2 tilt = placement_.tilt * kRadiansPerDegree;
        // A turn about y narrows the width: 60 degrees halve it.
        scale *= Vec2{std::cos(tilt.y), std::cos(tilt.x)};
    }
    const Vec2 span = placement_.anchorMax - placement_.anchorMin;
    resolution_.size = placement_.sizeDelta + span * above.size;
    const Vec2 anchor = placement_.anchorMin + span * placement_.pivot;
    // Anchors at 1 in a parent 200 wide with its pivot at 0.5 lie 100 to the right of that pivot.
    const Vec2 position = placement_.anchoredPosition + (anchor - parent.placement_.pivot) * above.size;
    const Affine local = placement_.rotation == 0 ? Affine{{scale.x, 0}, {0, scale.y}, position}
                                                  : Affine::From(position, placement_.rotation, scale);
    resolution_.toWorld = above.toWorld * local;
}

Vec2 Transform::AnchorPoint() const {
    const Vec2 anchor =
        placement_.anchorMin + (placement_.anchorMax - placement_.anchorMin) * placement_.pivot;
    return (anchor - parent_->Pivot()) * parent_->Size();
}

Vec2 Transform::AnchorSpan() const {
    return (placement_.anchorMax - placement_.anchorMin) * parent_->Size();
}

}  // namespace brevanta
