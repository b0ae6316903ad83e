/*
 * Finds a way over a grid by A* search, weighing each step by the penalty of the node it enters.
 * FindPath turns away points off the grid and runs one Search, which closes the cheapest open node
 * and reaches out to its neighbours until the target is closed. The parents noted on the way then
 * lead back to the start.
 */
#include "room/path_find.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace brevanta::PathFind {
namespace {

constexpr int kStraightStep = 10;
// A diagonal is about 1.414 times as long as a straight step.
constexpr int kDiagonalStep = 14;
constexpr float kPenaltyScale = 10;

/// What a search knows of a node.
struct Visit {
    enum class State { Unseen, Open, Closed };

    [[nodiscard]] int fCost() const { return gCost + hCost; }

    State state = State::Unseen;
    int gCost = 0;
    int hCost = 0;
    Point parent;
};

// The cost over a floor without penalties, with as many diagonals as fit: 5 across and 2 up give
// 14 * 2 + 10 * 3 = 58.
int Distance(Point a, Point b) {
    const int dx = std::abs(a.x - b.x);
    const int dy = std::abs(a.y - b.y);
    return kDiagonalStep * std::min(dx, dy) + kStraightStep * std::abs(dx - dy);
}

class Search {
public:
    Search(const Grid& grid, Point target) : grid_(grid), target_(target), visits_(grid.nodes.size()) {}

    std::vector<Point> From(Point start) {
        open_ = {start};
        while (!open_.empty()) {
            const Point current = TakeCheapest();
            if (current == target_) return Retrace(start);
            for (const Node& node : grid_.GetNeighbours(grid_.nodes[grid_.IndexOf(current)])) {
                Reach(node, current);
            }
        }
        return {};
    }

private:
    Visit& At(Point point) { return visits_[grid_.IndexOf(point)]; }

    Point TakeCheapest() {
        // Among equal totals the node nearer to the target wins. Costs are looked up afresh on
        // each call, so Reach can lower one without touching the open list.
        const auto cheapest = std::ranges::min_element(
            open_, {}, [this](Point point) { return std::pair(At(point).fCost(), At(point).hCost); });
        const Point point = *cheapest;
        open_.erase(cheapest);
        At(point).state = Visit::State::Closed;
        return point;
    }

    void Reach(const Node& node, Point from) {
        const Point point{node.gridX, node.gridY};
        Visit& visit = At(point);
        if (!node.walkable || visit.state == Visit::State::Closed) return;
        // A straight step onto a penalty of 1.5 costs 10 * 15 = 150. The estimate to the target
        // ignores penalties, so it never exceeds the real cost as long as walkable nodes have a
        // penalty of at least 0.1.
        const int cost =
            At(from).gCost + Distance(from, point) * static_cast<int>(node.penalty * kPenaltyScale);
        const bool isNew = visit.state == Visit::State::Unseen;
        if (isNew) open_.push_back(point);
        if (isNew || cost < visit.gCost) visit = {Visit::State::Open, cost, Distance(point, target_), from};
    }

    std::vector<Point> Retrace(Point start) {
        std::vector<Point> path;
        // Stops short of the start, so a target equal to the start gives an empty path, just as a
        // blocked one does.
        for (Point point = target_; point != start; point = At(point).parent) path.push_back(point);
        std::ranges::reverse(path);
        return path;
    }

    const Grid& grid_;
    Point target_;
    std::vector<Visit> visits_;
    std::vector<Point> open_;
};

}  // namespace

bool Grid::Contains(Point point) const {
    return point.x >= 0 && point.x < gridSizeX && point.y >= 0 && point.y < gridSizeY;
}

std::size_t Grid::IndexOf(Point point) const {
    // Matches the order in which the constructor fills `nodes`: with a height of 5, (2, 3) is 13.
    // Points off the grid can land on another node's index, so Contains has to come first.
    return static_cast<std::size_t>(point.x * gridSizeY + point.y);
}

std::vector<Node> Grid::GetNeighbours(const Node& node) const {
    std::vector<Node> neighbours;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const Point point{node.gridX + dx, node.gridY + dy};
            if ((dx != 0 || dy != 0) && Contains(point)) neighbours.push_back(nodes[IndexOf(point)]);
        }
    }
    return neighbours;
}

std::vector<Point> Pathfinding::FindPath(const Grid& grid, Point start, Point target) {
    if (!grid.Contains(start) || !grid.Contains(target)) return {};
    return Search(grid, target).From(start);
}

}  // namespace brevanta::PathFind
