#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"

namespace brevanta {

class Object;

/// Where a scene object is. Every object is a rectangle anchored in its parent's; one that is only a point
/// simply has no size.
///
/// The anchors are fractions of the parent's rectangle and the pivot is a fraction of the object's own. The
/// anchored position leads from the anchors to the pivot, the local position from the parent's pivot to the
/// pivot, and the size delta is what the rectangle has beyond the span of its anchors.
class Transform {
public:
    [[nodiscard]] Vec2 AnchoredPosition() const { return placement_.anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { Change(placement_.anchoredPosition, position); }
    [[nodiscard]] Vec2 LocalPosition() const { return placement_.anchoredPosition + AnchorPoint(); }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    /// In the world. Under an overlay canvas that is a point of the screen.
    [[nodiscard]] Vec2 Position() const { return ToWorld().origin; }
    void SetPosition(Vec2 position);

    [[nodiscard]] Vec2 Scale() const { return placement_.scale; }
    void SetScale(Vec2 scale) { Change(placement_.scale, scale); }
    void SetScale(float scale) { SetScale({scale, scale}); }
    [[nodiscard]] Vec2 WorldScale() const;

    [[nodiscard]] float Rotation() const { return placement_.rotation; }
    void SetRotation(float degrees) { Change(placement_.rotation, degrees); }
    [[nodiscard]] float WorldRotation() const;
    void SetWorldRotation(float degrees);
    /// Turns about the x and y axes, out of the screen's plane; they show as foreshortening.
    [[nodiscard]] Vec2 Tilt() const { return placement_.tilt; }
    void SetTilt(Vec2 degrees) { Change(placement_.tilt, degrees); }

    /// Distance from the viewer, which orders what is drawn outside a canvas: the lower, the nearer.
    [[nodiscard]] float Depth() const { return placement_.depth; }
    void SetDepth(float depth) { placement_.depth = depth; }
    [[nodiscard]] float WorldDepth() const;
    void SetWorldDepth(float depth);

    [[nodiscard]] Vec2 AnchorMin() const { return placement_.anchorMin; }
    [[nodiscard]] Vec2 AnchorMax() const { return placement_.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 anchor) { SetAnchors(anchor, anchor); }
    [[nodiscard]] Vec2 Pivot() const { return placement_.pivot; }
    void SetPivot(Vec2 pivot) { Change(placement_.pivot, pivot); }
    [[nodiscard]] Vec2 SizeDelta() const { return placement_.sizeDelta; }
    void SetSizeDelta(Vec2 delta) { Change(placement_.sizeDelta, delta); }
    [[nodiscard]] Vec2 Size() const { return Resolved().size; }
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    /// Fills the parent, less a margin on each side.
    void Stretch(Vec2 margin = {0, 0});

    /// The rectangle around the pivot, before scale and rotation.
    [[nodiscard]] Rect LocalRect() const {
        const Vec2 size = Size();
        return {-placement_.pivot * size, (1.f - placement_.pivot) * size};
    }
    [[nodiscard]] Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }
    [[nodiscard]] const Affine& ToWorld() const { return Resolved().toWorld; }

private:
    friend class Object;

    struct Placement {
        Vec2 anchoredPosition{0, 0};
        Vec2 sizeDelta{0, 0};
        Vec2 anchorMin{0.5f, 0.5f};
        Vec2 anchorMax{0.5f, 0.5f};
        Vec2 pivot{0.5f, 0.5f};
        Vec2 scale{1, 1};
        Vec2 tilt{0, 0};
        float rotation = 0;
        float depth = 0;
    };
    struct Resolution {
        Affine toWorld;
        Vec2 size{0, 0};
    };

    Transform();
    ~Transform();

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }
    void Invalidate();
    const Resolution& Resolved() const {
        if (isStale_) Resolve();
        return resolution_;
    }
    void Resolve() const;
    [[nodiscard]] Vec2 AnchorPoint() const;
    [[nodiscard]] Vec2 AnchorSpan() const;

    /// Null only for the world's own hidden root.
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    Placement placement_;
    mutable Resolution resolution_;
    /// Everything below a stale transform is stale too.
    mutable bool isStale_ = true;
};

}  // namespace brevanta
