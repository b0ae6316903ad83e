#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace brevanta {

/// A component that places or sizes rectangles after each frame's late updates.
class LayoutRule : public Component {
public:
    /// Brings every layout up to date now, however they are nested. Also a step of the engine's frame.
    static void SettleAll();

private:
    /// Says whether that changed the size of anything.
    virtual bool Apply() = 0;

    void OnEnable() final;
    void OnDisable() final;
};

struct Padding {
    static Padding All(float length) { return {length, length, length, length}; }

    [[nodiscard]] Vec2 Total() const { return {left + right, bottom + top}; }

    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

/// Places the active children of its object in their order, by their sizes before scale and rotation. It owns
/// their anchors and positions: to animate the place of one, move a child of it.
class Layout : public LayoutRule {
public:
    /// What the children need, with the spacing and the padding.
    [[nodiscard]] Vec2 PreferredSize() const { return ChildrenSize() + padding.Total(); }

    Padding padding;
    /// Where the children stand in the room that is left: x from 0 (left) to 1 (right), y from 0 (bottom) to
    /// 1 (top).
    Vec2 alignment{0.5f, 0.5f};

protected:
    /// Where the children go, measured from the lower left corner of the object.
    [[nodiscard]] Rect ChildrenRect() const;

private:
    [[nodiscard]] virtual Vec2 ChildrenSize() const = 0;
};

/// What a row and a column share. The children keep their own sizes.
class LineLayout : public Layout {
public:
    float spacing;

protected:
    LineLayout(int axis, float gap) : spacing(gap), axis_(axis) {}

private:
    [[nodiscard]] Vec2 ChildrenSize() const override;
    bool Apply() override;

    int axis_;
};

/// From left to right.
class RowLayout : public LineLayout {
public:
    explicit RowLayout(float gap = 0) : LineLayout(0, gap) {}
};

/// From top to bottom.
class ColumnLayout : public LineLayout {
public:
    explicit ColumnLayout(float gap = 0) : LineLayout(1, gap) {}
};

/// Gives every child the size of a cell, and fills the rows from the upper left.
class GridLayout : public Layout {
public:
    explicit GridLayout(Vec2 cell, Vec2 gap = {0, 0}, int columnCount = 0)
        : cellSize(cell), spacing(gap), columns(columnCount) {}

    Vec2 cellSize;
    Vec2 spacing;
    /// 0 for as many as the object's width holds.
    int columns;

private:
    [[nodiscard]] int ColumnCount() const;
    [[nodiscard]] Vec2 ChildrenSize() const override;
    bool Apply() override;
};

/// Gives its object the preferred size of the object's layout, or else the size of its text.
class ContentFitter : public LayoutRule {
public:
    /// A text that wraps needs a width to wrap at, so fit only its height.
    enum class Fit { Width, Height, Both };

    explicit ContentFitter(Fit sides = Fit::Both) : fit(sides) {}

    Fit fit;

private:
    bool Apply() override;
};

}  // namespace brevanta
