#include "engine/gfx/draw_list.h"

#include <algorithm>

#include "engine/gfx/material.h"
#include "engine/gfx/shader.h"

namespace brevanta {
namespace {

static_assert(Shader::kMostTextures < Batch::kMostTextures);

/// A software driver reads every texture of a batch for every pixel. So a piece that fills more pixels than
/// this is worth a draw call of its own, and a batch that does takes on no more textures.
constexpr float kLargeArea = kScreenSize.x * kScreenSize.y / 10;
/// A batch takes on another texture only while its pixels, for all its textures, stay within this.
constexpr float kMostTexelsRead = 4 * kLargeArea;

/// Where the batch has the piece's texture, or -1.
int SourceIn(const Batch& batch, const DrawList::Piece& piece) {
    if (!piece.texture) return Ink::kNoTexture;
    for (int i = 0; i < batch.textureCount; ++i) {
        if (batch.textures[i] == *piece.texture) return i;
    }
    return -1;
}

/// The texture that a batch with the piece's material has at `index`.
const std::shared_ptr<Texture>* MaterialTexture(const DrawList::Piece& piece, int index) {
    if (index == 0) return piece.texture;
    const SpriteRef& sprite = piece.material->TextureAt(index - 1);
    return sprite ? &sprite->texture : nullptr;
}

bool TakesMaterial(const Batch& batch, const DrawList::Piece& piece) {
    if (batch.shader != piece.material->GetShader()) return false;
    if (std::ssize(batch.vectors) + batch.shader->VectorCount() > Batch::kMostVectors) return false;
    for (int i = 0; i < batch.textureCount; ++i) {
        const std::shared_ptr<Texture>* texture = MaterialTexture(piece, i);
        if (batch.textures[i].get() != (texture ? texture->get() : nullptr)) return false;
    }
    return true;
}

}  // namespace

void DrawList::Clear() {
    for (Batch& batch : std::span(batches_).first(batchCount_)) {
        batch.quads.clear();
        batch.vectors.clear();
        batch = {.vectors = std::move(batch.vectors), .quads = std::move(batch.quads)};
    }
    batchCount_ = 0;
    passes_.clear();
}

void DrawList::BeginPass(Pass pass) {
    pass.firstBatch = batchCount_;
    cellsPerPixel_ = Vec2{kColumns, kRows} / pass.viewport.Size();
    for (auto& row : latest_) row.fill(batchCount_);
    uniform_ = batchCount_;
    passes_.push_back(std::move(pass));
}

void DrawList::Add(const Piece& piece) {
    const Rect seen = piece.bounds.Intersection(passes_.back().viewport);
    const float area = seen.IsEmpty() ? 0 : seen.Size().x * seen.Size().y;
    const bool isUniform = uniform_ != kMixed;
    const Cells cells = isUniform ? Cells{} : CellsUnder(piece.bounds);
    const int earliest = isUniform ? uniform_ : LatestBatchIn(cells);
    int source = 0;
    const int index =
        piece.material ? MaterialBatchFor(piece, earliest) : OrdinaryBatchFor(piece, area, earliest, source);
    if (index != uniform_) Mark(isUniform ? CellsUnder(piece.bounds) : cells, index);

    Batch& batch = batches_[index];
    if (piece.material) {
        source = static_cast<int>(batch.vectors.size());
        piece.material->AppendVectors(piece.sprite, batch.vectors);
    }
    batch.area += area;
    const std::size_t first = batch.quads.size();
    for (const Quad& quad : piece.quads) batch.quads.push_back(quad);
    if (source == 0) return;
    for (Quad& quad : std::span(batch.quads).subspan(first)) {
        for (Vertex& corner : quad) corner.ink.source = static_cast<std::uint8_t>(source);
    }
}

DrawList::Cells DrawList::CellsUnder(const Rect& bounds) const {
    const auto cellAt = [this](Vec2 point) {
        const Vec2 cell = (point - passes_.back().viewport.min) * cellsPerPixel_;
        const auto within = [](float value, int count) {
            return value > 0 ? static_cast<int>(std::min(value, count - 1.f)) : 0;
        };
        return glm::ivec2(within(cell.x, kColumns), within(cell.y, kRows));
    };
    return {cellAt(bounds.min), cellAt(bounds.max)};
}

int DrawList::LatestBatchIn(const Cells& cells) const {
    int latest = passes_.back().firstBatch;
    for (int row = cells.first.y; row <= cells.last.y; ++row) {
        for (int column = cells.first.x; column <= cells.last.x; ++column) {
            latest = std::max(latest, latest_[row][column]);
        }
    }
    return latest;
}

void DrawList::Mark(const Cells& cells, int batch) {
    for (int row = cells.first.y; row <= cells.last.y; ++row) {
        std::fill(latest_[row].begin() + cells.first.x, latest_[row].begin() + cells.last.x + 1, batch);
    }
    const bool coversAll =
        cells.first == glm::ivec2(0, 0) && cells.last == glm::ivec2(kColumns - 1, kRows - 1);
    uniform_ = coversAll ? batch : kMixed;
}

int DrawList::OrdinaryBatchFor(const Piece& piece, float area, int earliest, int& source) {
    const bool isLarge = area > kLargeArea;
    const bool isOpaque = isLarge && piece.isOpaque;
    int roomy = -1;
    for (int i = earliest; i < batchCount_; ++i) {
        const Batch& batch = batches_[i];
        if (batch.shader || batch.isOpaque != isOpaque) continue;
        if (isLarge && batch.textureCount != (piece.texture ? 1 : 0)) continue;
        source = SourceIn(batch, piece);
        if (source >= 0) return i;
        const bool staysCheap =
            batch.area <= kLargeArea &&
            (batch.area + area) * static_cast<float>(batch.textureCount + 1) <= kMostTexelsRead;
        if (!isLarge && batch.textureCount < Batch::kMostTextures && staysCheap) roomy = i;
    }
    Batch& batch = roomy >= 0 ? batches_[roomy] : OpenBatch();
    batch.isOpaque = isOpaque;
    source = Ink::kNoTexture;
    if (piece.texture) {
        source = batch.textureCount;
        batch.textures[batch.textureCount++] = *piece.texture;
    }
    return roomy >= 0 ? roomy : batchCount_ - 1;
}

int DrawList::MaterialBatchFor(const Piece& piece, int earliest) {
    for (int i = earliest; i < batchCount_; ++i) {
        if (TakesMaterial(batches_[i], piece)) return i;
    }
    Batch& batch = OpenBatch();
    batch.shader = piece.material->GetShader();
    batch.textureCount = 1 + static_cast<int>(batch.shader->textures.size());
    for (int i = 0; i < batch.textureCount; ++i) {
        if (const std::shared_ptr<Texture>* texture = MaterialTexture(piece, i)) batch.textures[i] = *texture;
    }
    return batchCount_ - 1;
}

Batch& DrawList::OpenBatch() {
    if (batchCount_ == std::ssize(batches_)) batches_.emplace_back();
    ++passes_.back().batchCount;
    return batches_[batchCount_++];
}

}  // namespace brevanta
