#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/gfx/quad.h"
#include "engine/gfx/sprite.h"

namespace brevanta {

class Material;
struct Shader;

/// Quads that one draw call can draw.
struct Batch {
    /// OpenGL ES 3.0 promises a fragment shader sixteen.
    static constexpr int kMostTextures = 8;
    /// OpenGL ES promises a vertex shader 256 vectors.
    static constexpr int kMostVectors = 248;

    /// Null for the ordinary one.
    std::shared_ptr<const Shader> shader;
    /// With a shader: the sprites' texture and then the material's, of which any may be null.
    std::array<std::shared_ptr<Texture>, kMostTextures> textures;
    int textureCount = 0;
    /// The properties of all its materials.
    std::vector<Vec4> vectors;
    std::vector<Quad> quads;
    /// Drawn without blending.
    bool isOpaque = false;
    /// About how many screen pixels it fills.
    float area = 0;
};

/// What one camera sees, or the overlays.
struct Pass {
    /// Null for the screen.
    std::shared_ptr<Texture> target;
    Rect viewport{{0, 0}, kScreenSize};
    Color background = kClear;
    Affine worldToScreen;
    int firstBatch = 0;
    int batchCount = 0;
};

/// A frame, ready for the graphics driver. What is added joins a batch that can take it without changing the
/// picture, one that comes no earlier than anything that it overlaps: of those, the one where it makes the
/// fewest pixels read, unless a draw call of its own costs less. A material's piece joins the earliest.
class DrawList {
public:
    /// Quads of one texture that stay together.
    struct Piece {
        std::span<const Quad> quads;
        /// On the screen.
        Rect bounds;
        /// Null for plain colour.
        const std::shared_ptr<Texture>* texture = nullptr;
        /// Null for the ordinary shader.
        const Material* material = nullptr;
        /// What the material is to draw.
        const Sprite* sprite = nullptr;
        bool isOpaque = false;
    };

    /// Where the pieces would take more, fewer draw calls count for more than fewer pixels read.
    static constexpr int kMostDrawCalls = 28;

    void Clear();
    void BeginPass(Pass pass);
    void Add(const Piece& piece);
    /// Joins neighbouring batches, first those that read the fewest more pixels as one, until the frame takes
    /// at most `kMostDrawCalls` or no more can be joined.
    void Close();

    [[nodiscard]] std::span<const Pass> Passes() const { return passes_; }
    [[nodiscard]] std::span<const Batch> BatchesOf(const Pass& pass) const {
        return std::span(batches_).subspan(pass.firstBatch, pass.batchCount);
    }
    [[nodiscard]] int BatchCount() const { return batchCount_; }

private:
    static constexpr int kColumns = 48;
    static constexpr int kRows = 27;
    static constexpr int kMixed = -1;
    /// Both corners count.
    struct Cells {
        glm::ivec2 first;
        glm::ivec2 last;
    };

    [[nodiscard]] Cells CellsUnder(const Rect& bounds) const;
    [[nodiscard]] int LatestBatchIn(const Cells& cells) const;
    /// Makes the batch the latest in the cells.
    void Mark(const Cells& cells, int batch);
    /// Also gives where the batch has the piece's texture.
    int OrdinaryBatchFor(const Piece& piece, float area, int earliest, int& source);
    int MaterialBatchFor(const Piece& piece, int earliest);
    Batch& OpenBatch();
    /// Of the batch and the next, or infinity where they are in different passes or cannot be one.
    [[nodiscard]] float CostOfJoiningAt(int first) const;
    /// Draws the next batch as part of this one.
    void Join(int first);

    std::vector<Pass> passes_;
    /// Those beyond `batchCount_` are kept for their memory.
    std::vector<Batch> batches_;
    int batchCount_ = 0;
    /// For each cell of the viewport, the latest batch that draws in it.
    std::array<std::array<int, kColumns>, kRows> latest_{};
    /// The batch that every cell holds, or `kMixed`. Until the cells differ, they need not be read or
    /// written.
    int uniform_ = kMixed;
    Vec2 cellsPerPixel_;
    std::vector<float> joiningCosts_;
};

}  // namespace brevanta
