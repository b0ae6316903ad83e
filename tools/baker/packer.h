#pragma once

#include <cstddef>
#include <vector>

#include "baker/image.h"

namespace brevanta::baker {

/// The room that one sprite takes on a page.
struct Cell {
    std::size_t sprite = 0;
    Rect rect;
};

struct PageLayout {
    int width = 0, height = 0;
    std::vector<Cell> cells;
};

/// Places cells, of which only the sizes are given, on pages of at most 2048 x 2048 that are cut down to what
/// they hold. A larger cell gets a page of its own.
std::vector<PageLayout> PackPages(std::vector<Cell> cells);

}  // namespace brevanta::baker
