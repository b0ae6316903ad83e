/*
 * Arranges cells on pages with stb_rect_pack. PackPages first sets oversized cells apart, then
 * fills one page after another at full width and hands what did not fit to the next round. Each
 * filled page is packed again at narrower widths, and the layout with the smallest area is kept.
 */
#include "baker/packer.h"

#include <algorithm>

#include <stb_rect_pack.h>

namespace brevanta::baker {
namespace {

/// A little short of 2048, which leaves room to avoid a side that is a power of two.
constexpr int kPageSide = 2044;
constexpr int kWidthStep = 32;

struct Attempt {
    PageLayout page;
    std::vector<Cell> leftOver;
};

Attempt Fill(const std::vector<Cell>& cells, int width) {
    std::vector<stbrp_rect> rects;
    for (const Cell& cell : cells) rects.push_back({.w = cell.rect.width, .h = cell.rect.height});
    // With as many nodes as the page is wide, the packer need not round widths up.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, kPageSide, nodes.data(), width);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

    Attempt attempt;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The packer restores the order of its input, so rects[i] still belongs to cells[i].
        const stbrp_rect& rect = rects[i];
        if (!rect.was_packed) {
            attempt.leftOver.push_back(cells[i]);
            continue;
        }
        attempt.page.cells.push_back({cells[i].sprite, {rect.x, rect.y, rect.w, rect.h}});
        // The page is as large as the cells reach, which may be less than the width that was
        // tried.
        attempt.page.width = std::max(attempt.page.width, rect.x + rect.w);
        attempt.page.height = std::max(attempt.page.height, rect.y + rect.h);
    }
    return attempt;
}

/// The same cells at the width that takes the least memory.
PageLayout Tighten(PageLayout best) {
    const std::vector<Cell> cells = best.cells;
    // Tries 2012, 1980 and so on down to 28. A width that leaves a cell over is passed by, and on
    // a tie the earlier layout stays.
    for (int width = kPageSide - kWidthStep; width > 0; width -= kWidthStep) {
        const auto [page, leftOver] = Fill(cells, width);
        if (leftOver.empty() && page.width * page.height < best.width * best.height) best = page;
    }
    return best;
}

}  // namespace

std::vector<PageLayout> PackPages(std::vector<Cell> cells) {
    const auto isOversized = [](const Cell& cell) {
        return std::max(cell.rect.width, cell.rect.height) > kPageSide;
    };
    std::vector<PageLayout> pages;
    for (const Cell& cell : cells) {
        if (isOversized(cell)) pages.push_back({cell.rect.width, cell.rect.height, {cell}});
    }
    // These would never be packed, and the loop below would not end. Any other cell fits on an
    // empty page, so each round places at least one.
    std::erase_if(cells, isOversized);

    while (!cells.empty()) {
        Attempt attempt = Fill(cells, kPageSide);
        pages.push_back(Tighten(std::move(attempt.page)));
        cells = std::move(attempt.leftOver);
    }
    return pages;
}

}  // namespace brevanta::baker
