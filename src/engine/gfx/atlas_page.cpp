/*
 * Supplies a page's pixels from its PNG file by two routes. A prefetch decodes the whole file in a
 * background task and leaves the result in a future; Write consumes that future if there is one,
 * and otherwise decodes the file itself in strips. Both routes refuse a file whose size differs
 * from the page's.
 */
#include "engine/gfx/atlas_page.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/assets.h"
#include "engine/base/run.h"
#include "engine/base/tasks.h"
#include "engine/gfx/png_rows.h"

namespace brevanta {
namespace {

/// A multiple of four, as `Writer` asks.
constexpr int kRowsInStrip = 32;

AssetError Damaged(const std::string& path) {
    return AssetError(fmt::format("The asset {} is damaged", path));
}

Bitmap Decode(const Assets& assets, const std::string& path, glm::ivec2 size) {
    std::optional<Bitmap> page = Bitmap::FromPng(assets.Read(path));
    if (!page || glm::ivec2(page->Width(), page->Height()) != size) throw Damaged(path);
    return std::move(*page);
}

}  // namespace

void AtlasPage::Prefetch() {
    if (IsUploaded() || prefetched_.valid()) return;
    // The task holds copies and not the page, so it can outlast a release. Sharing it makes the
    // lambda copyable, which a packaged task is not.
    const auto decoding = std::make_shared<std::packaged_task<Bitmap()>>(
        [assets = Current<Assets>(), path = path_, size = Size()] { return Decode(assets, path, size); });
    prefetched_ = decoding->get_future();
    Current<Tasks>().Start("pictures", [decoding] { (*decoding)(); });
}

void AtlasPage::Release() {
    prefetched_ = {};
    Unload();
}

Bitmap AtlasPage::Read() const {
    return Decode(Current<Assets>(), path_, Size());
}

void AtlasPage::Write(const Writer& write) {
    // Taking the result empties the future, so a later write reads the file again. A failure in
    // the background is thrown here.
    if (prefetched_.valid()) return write({0, 0}, Size(), prefetched_.get().Bytes());

    // Strip by strip, so that a large page is never in memory twice.
    const std::string file = Current<Assets>().Read(path_);
    PngRows rows(file);
    if (rows.Size() != Size()) throw Damaged(path_);
    Bitmap strip(Size().x, kRowsInStrip);
    for (int top = 0; top < Size().y; top += kRowsInStrip) {
        const int count = std::min(kRowsInStrip, Size().y - top);
        if (!rows.Read(count, strip.Bytes())) throw Damaged(path_);
        write({0, top}, {Size().x, count}, strip.Bytes());
    }
}

}  // namespace brevanta
