/*
 * Places children in lines and grids and fits objects to their content. SettleAll applies the live
 * rules in passes, because a size set by one rule may be the input of another. It stops after a
 * pass in which no rule reports a new size, or at the limit.
 */
#include "engine/widgets/layout.h"

#include <algorithm>
#include <ranges>

#include "engine/text/text.h"

namespace brevanta {
namespace {

/// Each pass settles at least one level of nesting. The limit ends a quarrel of two rules over one size.
constexpr int kMostPasses = 12;

struct LiveRules {
    std::vector<Handle<LayoutRule>> all;
};

// Measuring, counting and placing must all go through this filter, or the children would not match
// the room reckoned for them.
auto PlacedChildren(const Object& parent) {
    return parent.Children() |
           std::views::filter([](const auto& child) { return child->IsActive() && !child->IsDoomed(); });
}

int PlacedCount(const Object& parent) {
    return static_cast<int>(std::ranges::distance(PlacedChildren(parent)));
}

bool Resize(Object& object, Vec2 size) {
    const Vec2 before = object.SizeDelta();
    object.SetSize(size);
    return object.SizeDelta() != before;
}

/// `corner` leads from the parent's lower left corner to the child's.
bool Place(Object& child, Vec2 corner, Vec2 size) {
    // Only a new size is reported. The rules read sizes and not positions, so a mere move needs no
    // further pass.
    const bool isResized = child.Size() != size;
    child.SetAnchor({0, 0});
    child.SetSizeDelta(size);
    // The anchored position is that of the pivot: a corner of (10, 0), a size of (40, 20) and a
    // pivot in the middle give (30, 10).
    child.SetAnchoredPosition(corner + child.Pivot() * size);
    return isResized;
}

}  // namespace

void LayoutRule::SettleAll() {
    const std::vector<Handle<LayoutRule>>& rules = Current<LiveRules>().all;
    bool isSettled = false;
    for (int pass = 0; pass < kMostPasses && !isSettled; ++pass) {
        isSettled = true;
        // By index: measuring a text runs its owner's code, which may enable and disable rules.
        for (std::size_t i = 0; i < rules.size(); ++i) {
            if (rules[i]->Apply()) isSettled = false;
        }
    }
}

void LayoutRule::OnEnable() {
    Current<LiveRules>().all.emplace_back(this);
}

void LayoutRule::OnDisable() {
    std::erase(Current<LiveRules>().all, this);
}

Rect Layout::ChildrenRect() const {
    const Vec2 size = ChildrenSize();
    // Alignment shares out what is left over. A width of 200 with 10 of padding on each side and
    // 100 of children leaves 80, so at 0.5 the corner is at 10 + 40 = 50.
    const Vec2 corner =
        Vec2{padding.left, padding.bottom} + (Owner().Size() - padding.Total() - size) * alignment;
    return {corner, corner + size};
}

Vec2 LineLayout::ChildrenSize() const {
    Vec2 size{0, 0};
    float gap = 0;
    for (const auto& child : PlacedChildren(Owner())) {
        // The first child adds no gap and the later ones add the spacing: 30 and 40 with a spacing
        // of 5 make 75.
        size[axis_] += std::exchange(gap, spacing) + child->Size()[axis_];
        size[1 - axis_] = std::max(size[1 - axis_], child->Size()[1 - axis_]);
    }
    return size;
}

bool LineLayout::Apply() {
    const Rect line = ChildrenRect();
    float used = 0;
    for (const auto& child : PlacedChildren(Owner())) {
        const Vec2 size = child->Size();
        Vec2 corner = line.min + (line.Size() - size) * alignment;
        // Replaces the aligned value along the line. A column counts down from the top, so the
        // child's own height comes off as well.
        corner[axis_] = axis_ == 0 ? line.min.x + used : line.max.y - used - size.y;
        Place(*child, corner, size);
        used += size[axis_] + spacing;
    }
    // The children were given the sizes they had.
    return false;
}

int GridLayout::ColumnCount() const {
    if (columns > 0) return columns;
    constexpr float kSlack = 0.01f;
    // The last column needs no spacing after it, so one is added to the room. With cells of 100
    // and a spacing of 10, a width of 320 holds 330 / 110 = 3 columns, not 2.
    const float room = Owner().Size().x - padding.Total().x + spacing.x + kSlack;
    return std::max(1, SaturateToInt(room / (cellSize.x + spacing.x)));
}

Vec2 GridLayout::ChildrenSize() const {
    const int count = PlacedCount(Owner());
    // Without children, perRow would be 0 and the division below would fail.
    if (count == 0) return {0, 0};
    const int perRow = std::min(count, ColumnCount());
    // Rows are rounded up: 7 children at 3 in a row take (7 + 2) / 3 = 3 rows.
    return Vec2(perRow, (count + perRow - 1) / perRow) * (cellSize + spacing) - spacing;
}

bool GridLayout::Apply() {
    const Rect grid = ChildrenRect();
    const int perRow = ColumnCount();
    bool isAnyResized = false;
    int index = 0;
    for (const auto& child : PlacedChildren(Owner())) {
        const Vec2 step = Vec2(index % perRow, index / perRow) * (cellSize + spacing);
        isAnyResized |= Place(*child, {grid.min.x + step.x, grid.max.y - step.y - cellSize.y}, cellSize);
        ++index;
    }
    return isAnyResized;
}

bool ContentFitter::Apply() {
    Vec2 size = Owner().Size();
    Vec2 wanted = size;
    if (const Layout* layout = Owner().Get<Layout>()) {
        wanted = layout->PreferredSize();
    } else if (Text* text = Owner().Get<Text>()) {
        // Whole pixels, so that the rounding errors of a text that has moved do not count as a change.
        constexpr float kSlack = 0.01f;
        // The slack comes off before rounding up, so 120.004 stays 120 while 120.3 becomes 121.
        wanted = glm::ceil(text->Layout().bounds.Size() - kSlack);
    }
    if (fit != Fit::Height) size.x = wanted.x;
    if (fit != Fit::Width) size.y = wanted.y;
    return size != Owner().Size() && Resize(Owner(), size);
}

}  // namespace brevanta
