/*
 * Compiles and links the two stages of a shader, and hands a batch's values to the result.
 * Uniforms are looked up once, when the program is made, and set anew at each use. A failure in
 * either stage shows up as a failed link, which deletes the program and throws with the first
 * complaint found.
 */
#include "engine/gfx/gl/program.h"

#include <algorithm>
#include <array>

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/base/assets.h"
#include "engine/gfx/draw_list.h"

namespace brevanta {
namespace {

// The header writes the number out; this keeps it equal to the length of the `sources` array in
// the shader's text.
static_assert(std::tuple_size_v<GlProgram::Sources> == Batch::kMostTextures);

std::string FirstLineOfLog(GLuint name, PFNGLGETSHADERINFOLOGPROC read) {
    std::array<char, 512> log{};
    read(name, log.size(), nullptr, log.data());
    // The log ends at its first null character, so a longer one is cut to 511. Without a line
    // break, `find` gives `npos` and the whole text is taken.
    const std::string_view text = log.data();
    return std::string(text.substr(0, text.find('\n')));
}

/// Returns the compiler's complaint, if it fails.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion: it can still be asked for its status and log
    // below, and goes when the program is deleted.
    glDeleteShader(shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    return isCompiled ? "" : FirstLineOfLog(shader, glGetShaderInfoLog);
}

GLuint Link(const ShaderSource& source) {
    const GLuint program = glCreateProgram();
    std::string complaint = Attach(program, GL_VERTEX_SHADER, source.vertex);
    // After a failed vertex stage the fragment stage is left out, so the link fails and the first
    // complaint is kept.
    if (complaint.empty()) complaint = Attach(program, GL_FRAGMENT_SHADER, source.fragment);
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked) return program;

    // Both stages compiled, but do not fit together, so only the program's log has the reason.
    if (complaint.empty()) complaint = FirstLineOfLog(program, glGetProgramInfoLog);
    glDeleteProgram(program);
    throw AssetError(fmt::format("{} does not compile: {}", source.name, complaint));
}

}  // namespace

GlProgram::GlProgram(const ShaderSource& source)
    : name_(Link(source)),
      screenSize_(glGetUniformLocation(name_, "screenSize")),
      sharpnessScale_(glGetUniformLocation(name_, "sharpnessScale")),
      worldToScreen_(glGetUniformLocation(name_, "worldToScreen")),
      sources_(glGetUniformLocation(name_, "sources")),
      vectors_(glGetUniformLocation(name_, "vectors")) {
    glUseProgram(name_);
    for (int unit = 0; unit < Batch::kMostTextures; ++unit) {
        // The samplers keep their units for the program's lifetime. A name that the program does
        // not use has the location -1, which OpenGL ignores.
        glUniform1i(glGetUniformLocation(name_, fmt::format("texture{}", unit).c_str()), unit);
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(name_);
}

void GlProgram::Use(const View& view, const Sources& sources, std::span<const Vec4> vectors) const {
    const Affine& map = view.worldToScreen;
    glUseProgram(name_);
    glUniform2f(screenSize_, view.screenSize.x, view.screenSize.y);
    // Vertices carry their sharpness as a whole number of steps; the vertex shader multiplies it
    // by this, so edges grow steeper as the framebuffer gets more pixels.
    glUniform1f(sharpnessScale_, view.pixelScale / Ink::kSharpnessSteps);
    // Only the offset and the two scales are passed, so the map may move and stretch the world but
    // not turn it.
    glUniform4f(worldToScreen_, map.origin.x, map.origin.y, map.x.x, map.y.y);
    // The shader compares these with a value from the vertex, which is a float.
    std::array<float, std::tuple_size_v<Sources>> units{};
    std::ranges::copy(sources, units.begin());
    glUniform1fv(sources_, static_cast<GLsizei>(units.size()), units.data());
    // Ordinary batches have no vectors, and `front` must not be called on an empty span.
    if (!vectors.empty()) glUniform4fv(vectors_, static_cast<GLsizei>(vectors.size()), &vectors.front().x);
}

}  // namespace brevanta
