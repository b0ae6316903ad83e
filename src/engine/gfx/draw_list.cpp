#include "engine/gfx/draw_list.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/gfx/material.h"
#include "engine/gfx/shader.h"

namespace brevanta {
namespace {

static_assert(Shader::kMostTextures < Batch::kMostTextures);

constexpr float kScreenArea = kScreenSize.x * kScreenSize.y;
/// A piece that fills more of the screen than this, and hides what lies behind it, is drawn without blending.
constexpr float kLargeArea = kScreenArea / 10;
/// A software driver reads every texture of a batch at each of its pixels, and that is most of what a frame
/// costs it. A draw call costs about as much as reading this many pixels more.
constexpr float kDrawCallCost = kScreenArea / 50;

constexpr float kNever = std::numeric_limits<float>::infinity();

/// Where the batch has the texture, or its texture count.
int IndexIn(const Batch& batch, const std::shared_ptr<Texture>& texture) {
    int index = 0;
    while (index < batch.textureCount && batch.textures[index] != texture) ++index;
    return index;
}

/// Where the batch has the texture, which it is given if it had not.
int Take(Batch& batch, const std::shared_ptr<Texture>& texture) {
    const int index = IndexIn(batch, texture);
    if (index == batch.textureCount) batch.textures[batch.textureCount++] = texture;
    return index;
}

/// Empties the batch, but keeps the memory of its lists for later frames.
void Empty(Batch& batch) {
    batch.quads.clear();
    batch.vectors.clear();
    batch = {.vectors = std::move(batch.vectors), .quads = std::move(batch.quads)};
}

/// Whether the batch shows the piece without another texture.
bool HasTextureOf(const Batch& batch, const DrawList::Piece& piece) {
    return !piece.texture || IndexIn(batch, *piece.texture) < batch.textureCount;
}

/// The texture that a batch with the piece's material has at `index`.
const std::shared_ptr<Texture>* MaterialTexture(const DrawList::Piece& piece, int index) {
    if (index == 0) return piece.texture;
    const SpriteRef& sprite = piece.material->TextureAt(index - 1);
    return sprite ? &sprite->texture : nullptr;
}

/// How many more pixels two sets of pixels read in one batch than each in a batch of its own: every pixel of
/// a batch reads all of its textures.
float ExtraReads(float area, int textures, float otherArea, int otherTextures, int joinedTextures) {
    return (area + otherArea) * static_cast<float>(joinedTextures) - area * static_cast<float>(textures) -
           otherArea * static_cast<float>(otherTextures);
}

/// The pixels more that drawing two neighbouring batches as one reads, or infinity where they cannot be one.
float CostOfJoining(const Batch& first, const Batch& second) {
    if (first.shader || second.shader || first.isOpaque != second.isOpaque) return kNever;
    int textures = first.textureCount;
    for (const auto& texture : std::span(second.textures).first(second.textureCount)) {
        if (IndexIn(first, texture) == first.textureCount) ++textures;
    }
    if (textures > Batch::kMostTextures) return kNever;
    return ExtraReads(first.area, first.textureCount, second.area, second.textureCount, textures);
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
    for (Batch& batch : std::span(batches_).first(batchCount_)) Empty(batch);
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
    batch.quads.insert(batch.quads.end(), piece.quads.begin(), piece.quads.end());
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
    const bool isOpaque = area > kLargeArea && piece.isOpaque;
    const int ownTextures = piece.texture ? 1 : 0;
    float cheapest = kDrawCallCost;
    int chosen = -1;
    for (int i = earliest; i < batchCount_; ++i) {
        const Batch& batch = batches_[i];
        if (batch.shader || batch.isOpaque != isOpaque) continue;
        const bool hasTexture = HasTextureOf(batch, piece);
        if (!hasTexture && batch.textureCount == Batch::kMostTextures) continue;
        const int joinedTextures = batch.textureCount + (hasTexture ? 0 : 1);
        const float extra = ExtraReads(batch.area, batch.textureCount, area, ownTextures, joinedTextures);
        if (extra < cheapest) {
            cheapest = extra;
            chosen = i;
        }
    }
    Batch& batch = chosen >= 0 ? batches_[chosen] : OpenBatch();
    batch.isOpaque = isOpaque;
    source = piece.texture ? Take(batch, *piece.texture) : Ink::kNoTexture;
    return chosen >= 0 ? chosen : batchCount_ - 1;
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

void DrawList::Close() {
    if (batchCount_ <= kMostDrawCalls) return;
    // Of joining each batch with the next.
    std::vector<float>& costs = joiningCosts_;
    costs.clear();
    for (int i = 0; i + 1 < batchCount_; ++i) costs.push_back(CostOfJoiningAt(i));
    while (batchCount_ > kMostDrawCalls) {
        const auto cheapest = std::ranges::min_element(costs);
        if (cheapest == costs.end() || std::isinf(*cheapest)) return;
        const int first = static_cast<int>(cheapest - costs.begin());
        Join(first);
        costs.erase(cheapest);
        if (first > 0) costs[first - 1] = CostOfJoiningAt(first - 1);
        if (first + 1 < batchCount_) costs[first] = CostOfJoiningAt(first);
    }
}

float DrawList::CostOfJoiningAt(int first) const {
    const auto isIn = [first](const Pass& pass) {
        return first >= pass.firstBatch && first + 1 < pass.firstBatch + pass.batchCount;
    };
    if (std::ranges::none_of(passes_, isIn)) return kNever;
    return CostOfJoining(batches_[first], batches_[first + 1]);
}

void DrawList::Join(int first) {
    Batch& batch = batches_[first];
    Batch& next = batches_[first + 1];
    std::array<std::uint8_t, Batch::kMostTextures> moved{};
    for (int i = 0; i < next.textureCount; ++i)
        moved[i] = static_cast<std::uint8_t>(Take(batch, next.textures[i]));
    const std::size_t start = batch.quads.size();
    batch.quads.insert(batch.quads.end(), next.quads.begin(), next.quads.end());
    // The corners of a quad show one texture.
    for (Quad& quad : std::span(batch.quads).subspan(start)) {
        const std::uint8_t source = quad[0].ink.source;
        if (source == Ink::kNoTexture || moved[source] == source) continue;
        for (Vertex& corner : quad) corner.ink.source = moved[source];
    }
    batch.area += next.area;

    // The joined batch goes to the end, where its memory waits for later frames.
    Empty(next);
    std::rotate(batches_.begin() + first + 1, batches_.begin() + first + 2, batches_.begin() + batchCount_);
    --batchCount_;
    for (Pass& pass : passes_) {
        if (pass.firstBatch > first) {
            --pass.firstBatch;
        } else if (pass.firstBatch + pass.batchCount > first) {
            --pass.batchCount;
        }
    }
}

Batch& DrawList::OpenBatch() {
    if (batchCount_ == std::ssize(batches_)) batches_.emplace_back();
    ++passes_.back().batchCount;
    return batches_[batchCount_++];
}

}  // namespace brevanta
