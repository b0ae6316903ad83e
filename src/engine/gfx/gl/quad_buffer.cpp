/*
 * Puts the quads of a whole draw list into one vertex buffer, and draws each batch as a range of
 * one index buffer. `Load` must come before `DrawBatch`, which binds nothing itself and relies on
 * the vertex array that `Load` left bound. The indices depend only on a quad's number, so they
 * outlast the frame and are rebuilt only when a list has more quads than they cover.
 */
#include "engine/gfx/gl/quad_buffer.h"

#include <cstddef>

#include <GLES3/gl3.h>

namespace brevanta {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2, so the corners must go round
// the quad.
constexpr GLuint kQuadIndices[] = {0, 1, 2, 0, 2, 3};

// A normalised byte reaches the shader as 0 to 1; otherwise a 3 arrives as 3.0, as a source's
// number must.
struct Attribute {
    GLint size;
    GLenum type;
    GLboolean isNormalised;
    std::size_t offset;
};

/// In the order of the vertex shaders' locations.
constexpr Attribute kAttributes[] = {
    {2, GL_FLOAT, GL_FALSE, offsetof(Vertex, position)},
    {2, GL_FLOAT, GL_FALSE, offsetof(Vertex, uv)},
    {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, ink.color)},
    {1, GL_UNSIGNED_BYTE, GL_FALSE, offsetof(Vertex, ink.source)},
    {1, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, ink.edge)},
    {1, GL_UNSIGNED_SHORT, GL_FALSE, offsetof(Vertex, ink.sharpness)},
};

}  // namespace

GlQuadBuffer::GlQuadBuffer() {
    glGenVertexArrays(1, &array_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    // The array remembers the index buffer and the attributes' source, so binding it later brings
    // them all back.
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    for (GLuint location = 0; const Attribute& attribute : kAttributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.size, attribute.type, attribute.isNormalised,
                              sizeof(Vertex), reinterpret_cast<const void*>(attribute.offset));
    }
}

GlQuadBuffer::~GlQuadBuffer() {
    glDeleteVertexArrays(1, &array_);
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
}

void GlQuadBuffer::Load(const DrawList& list) {
    quads_.clear();
    // Batches of 3, 0 and 5 quads give 0, 3, 3, 8. There is one entry more than batches, so
    // `DrawBatch` can always read the next.
    starts_.assign(1, 0);
    for (const Pass& pass : list.Passes()) {
        for (const Batch& batch : list.BatchesOf(pass)) {
            quads_.insert(quads_.end(), batch.quads.begin(), batch.quads.end());
            starts_.push_back(static_cast<int>(quads_.size()));
        }
    }
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // New storage for each list spares the driver from waiting for draws that still read the old
    // one.
    glBufferData(GL_ARRAY_BUFFER, std::ssize(quads_) * sizeof(Quad), quads_.data(), GL_STREAM_DRAW);
    ProvideIndices(starts_.back());
}

void GlQuadBuffer::DrawBatch(int index) const {
    // With starts of 0, 3, 3, 8, batch 2 has 5 quads: 30 indices, from byte 3 * 6 * 4 = 72.
    const int quadCount = starts_[index + 1] - starts_[index];
    glDrawElements(GL_TRIANGLES, quadCount * std::ssize(kQuadIndices), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(starts_[index] * sizeof(kQuadIndices)));
}

void GlQuadBuffer::ProvideIndices(int quadCount) {
    if (quadCount <= indexedQuads_) return;
    // Twice what is needed, so that a slowly growing scene seldom gets here: 100 quads provide for
    // 200, and only the 201st builds again.
    indexedQuads_ = 2 * quadCount;
    std::vector<GLuint> indices;
    for (int quad = 0; quad < indexedQuads_; ++quad) {
        // With four corners to a quad, quad 2 gives 8, 9, 10, 8, 10, 11.
        for (const GLuint corner : kQuadIndices) indices.push_back(quad * std::tuple_size_v<Quad> + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLuint), indices.data(),
                 GL_STATIC_DRAW);
}

}  // namespace brevanta
