#pragma once

#include <cstddef>
#include <vector>

/// A grid on a room's floor, and the cheapest way across it.
namespace brevanta::PathFind {

struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

struct Node {
    bool walkable = false;
    int gridX = 0;
    int gridY = 0;
    /// What a step onto it costs, beside one onto a node of 1.
    float penalty = 0;
};

class Grid {
public:
    /// The table, indexed [x][y], holds whole or fractional costs, or flags. 0 and false block the way.
    template <class Cost>
    Grid(int width, int height, const std::vector<std::vector<Cost>>& costs)
        : gridSizeX(width), gridSizeY(height) {
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) {
                const auto cost = static_cast<float>(costs.at(x).at(y));
                nodes.push_back({cost != 0, x, y, cost});
            }
        }
    }

    [[nodiscard]] bool Contains(Point point) const;
    /// Into `nodes`.
    [[nodiscard]] std::size_t IndexOf(Point point) const;
    /// The up to eight around it, column by column.
    [[nodiscard]] std::vector<Node> GetNeighbours(const Node& node) const;

    int gridSizeX;
    int gridSizeY;
    std::vector<Node> nodes;
};

struct Pathfinding {
    /// The steps that lead from `start`, which is left out, to `target`. Empty when there is no way.
    static std::vector<Point> FindPath(const Grid& grid, Point start, Point target);
};

}  // namespace brevanta::PathFind
