#include "engine/gfx/atlas_page.h"

#include <fmt/core.h>

#include "engine/base/assets.h"
#include "engine/base/run.h"
#include "engine/base/tasks.h"

namespace brevanta {
namespace {

Bitmap Decode(const Assets& assets, const std::string& path, glm::ivec2 size) {
    std::optional<Bitmap> page = Bitmap::FromPng(assets.Read(path));
    if (!page || glm::ivec2(page->Width(), page->Height()) != size) {
        throw AssetError(fmt::format("The asset {} is damaged", path));
    }
    return std::move(*page);
}

}  // namespace

void AtlasPage::Prefetch() {
    if (IsUploaded() || prefetched_.valid()) return;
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
    const Bitmap page = prefetched_.valid() ? prefetched_.get() : Read();
    write({0, 0}, Size(), page.Bytes());
}

}  // namespace brevanta
