#pragma once

#include <vector>

#include "engine/gfx/draw_list.h"

namespace brevanta {

/// The driver's copy of the quads of a draw list.
class GlQuadBuffer {
public:
    GlQuadBuffer();
    ~GlQuadBuffer();
    GlQuadBuffer(const GlQuadBuffer&) = delete;
    GlQuadBuffer& operator=(const GlQuadBuffer&) = delete;

    void Load(const DrawList& list);
    /// By its place among all the batches of the loaded list.
    void DrawBatch(int index) const;

private:
    void ProvideIndices(int quadCount);

    unsigned array_ = 0;
    unsigned vertices_ = 0;
    unsigned indices_ = 0;
    int indexedQuads_ = 0;
    std::vector<Quad> quads_;
    /// Where each batch begins, and then where the last ends.
    std::vector<int> starts_;
};

}  // namespace brevanta
