#pragma once

#include "engine/scene/object.h"

namespace brevanta {

/// What the two fitters below share: how each axis takes on a measured size.
class AxisFitter : public Component {
public:
    /// The first two keep the current size; the last holds the result between `minSize` and `maxSize`.
    enum class Type { Unconstrained, MinSize, PreferredSize, PreferredClampSize };

    Type horizontalFit = Type::Unconstrained;
    Type verticalFit = Type::Unconstrained;
    /// Added in every frame, so it belongs only on an axis that is measured.
    Vec2 offset{0, 0};
    Vec2 minSize{0, 0};
    /// Counts only where it is above `minSize`.
    Vec2 maxSize{0, 0};

protected:
    [[nodiscard]] Vec2 FittedTo(Vec2 measured) const;
};

/// Sizes its object after the parent.
class ParentSizeFollower : public AxisFitter {
    void OnUpdate() override;
};

/// Eases its object's size towards that of its first child, or of that child's first child if it has one.
class ChildSizeFitter : public AxisFitter {
public:
    /// Measures `maxSize` against a root whose scale is a hundredth.
    bool useCanvasScaler = false;

private:
    void OnStart() override;
    void OnUpdate() override;
    void FindChild();

    Handle<Object> childRectTransform;
    Vec2 vVel{0, 0};
};

/// Makes its object as high as its highest child, or else as wide as its widest.
class ContentSizeFitter2 : public Component {
public:
    bool vertical = false;
    bool horizontal = false;

private:
    void OnUpdate() override;
};

/// Keeps its object at the size of another, plus an offset.
class SizeFollower : public Component {
public:
    Handle<Object> transformToFollow;
    Vec2 offset{0, 0};

private:
    void OnUpdate() override;
};

}  // namespace brevanta
