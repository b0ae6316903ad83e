#include "engine/gfx/page_budget.h"

#include <algorithm>

#include <malloc.h>

#include "engine/gfx/atlas_page.h"
#include "engine/gfx/draw_list.h"

namespace brevanta {
namespace {

constexpr int kLargeBlockBytes = 512 << 10;
/// Enough for what the driver takes and gives back in every frame.
constexpr int kKeptFreeBytes = 8 << 20;

std::size_t BytesOf(const Texture& page) {
    std::size_t texels = 0;
    for (int level = 0; level < page.Levels(); ++level) {
        texels += (page.Size().x >> level) * (page.Size().y >> level);
    }
    return texels * Bitmap::kChannels;
}

std::vector<std::shared_ptr<AtlasPage>> PagesOf(const DrawList& frame) {
    std::vector<std::shared_ptr<AtlasPage>> pages;
    for (const Pass& pass : frame.Passes()) {
        for (const Batch& batch : frame.BatchesOf(pass)) {
            for (const std::shared_ptr<Texture>& texture : batch.textures) {
                auto page = std::dynamic_pointer_cast<AtlasPage>(texture);
                if (page && std::ranges::count(pages, page) == 0) pages.push_back(std::move(page));
            }
        }
    }
    return pages;
}

}  // namespace

PageBudget::PageBudget(std::size_t bytes) : bytes_(bytes) {
    // A software driver keeps its textures on the heap. Left to itself, the allocator would learn from the
    // first large one that is freed to keep such blocks, and not hand them back to the system.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
}

void PageBudget::MakeRoomFor(const DrawList& frame) {
    const auto needed = PagesOf(frame);
    std::erase_if(pages_, [&](const auto& page) {
        return !page->IsUploaded() || std::ranges::count(needed, page) > 0;
    });
    const std::size_t unseen = pages_.size();
    pages_.insert(pages_.end(), needed.begin(), needed.end());

    std::size_t held = 0;
    for (const auto& page : pages_) held += BytesOf(*page);
    for (std::size_t i = 0; i < unseen && held > bytes_; ++i) {
        held -= BytesOf(*pages_[i]);
        pages_[i]->Release();
    }
}

}  // namespace brevanta
