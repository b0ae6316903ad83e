/*
 * Writes the GLSL text of the programs. The ordinary shader gets one reading for each texture of a
 * batch; a material's gets declarations for its values, then its own code, then a `main` that
 * calls it. The names of uniforms and samplers here are those that `GlProgram` looks up, and the
 * input locations follow the attributes of `GlQuadBuffer`, so they must change together.
 */
#include "engine/gfx/gl/shader_source.h"

#include <fmt/format.h>

#include "engine/gfx/draw_list.h"

namespace brevanta {
namespace {

// The bias keeps pictures sharp: a smaller copy is taken only when it has nearly a texel for every pixel.
constexpr const char* kPreamble = R"(#version 300 es
precision highp float;
const float kLevelBias = -0.4;
)";

// `PlaceAt` takes screen coordinates from 0 to `screenSize` to OpenGL's -1 to 1, so the middle
// becomes 0. A flat output takes its value from one vertex of each triangle, so the tint does not
// blend between corners.
constexpr const char* kVertexInputs = R"(
layout(location = 0) in vec2 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in float vertexSource;
layout(location = 4) in float vertexEdge;
layout(location = 5) in float vertexSharpness;
uniform vec2 screenSize;
uniform float sharpnessScale;
uniform vec4 worldToScreen;
out vec2 textureUv;
flat out vec4 tint;

void PlaceAt(vec2 screen) {
    gl_Position = vec4(screen / screenSize * 2.0 - 1.0, 0.0, 1.0);
    textureUv = vertexUv;
    tint = vertexColor;
}
)";

constexpr const char* kFragmentInputs = R"(
uniform sampler2D texture0, texture1, texture2, texture3, texture4, texture5, texture6, texture7;
in vec2 textureUv;
flat in vec4 tint;
out vec4 fragmentColor;
)";

// The last two parts of `ink` let the fragment shader compute (distance - edge) * slope + 0.5,
// which is one half on the edge. With an edge of 0.5 and a slope of 8, a distance of 0.5 gives
// 0.5, and 0.5625 is already fully opaque.
constexpr const char* kOrdinaryVertex = R"(
flat out vec3 ink;

void main() {
    PlaceAt(vertexPosition);
    float slope = vertexSharpness * sharpnessScale;
    ink = vec3(vertexSource, slope, 0.5 - vertexEdge * slope);
}
)";

// Here `vertexSource` is not a texture but the place of the sprite's first vector. It arrives in a
// byte, which `Batch::kMostVectors` fits. `local` and `world` are set before `Displace()` is
// called, so that it can read them. This text goes through `fmt::format`, hence the doubled
// braces.
constexpr const char* kMaterialVertexMain = R"(
void main() {{
    int first = int(vertexSource);
    {assignments}
    local = (vertexUv - spriteMap.xy) / spriteMap.zw;
    world = (vertexPosition - worldToScreen.xy) / worldToScreen.zw;
    world = {displaced};
    PlaceAt(worldToScreen.xy + world * worldToScreen.zw);
}}
)";

// Outside `held` lie other sprites of the page, so the result there is transparent. The texture is
// read before that choice, not in a branch, because GLSL leaves the level undefined for a read
// that only some neighbouring pixels make.
constexpr const char* kSampling = R"(
vec4 SampleSprite(sampler2D page, vec4 map, vec4 held, vec2 at) {
    vec2 within = clamp(at, held.xy, held.zw);
    vec4 texel = texture(page, map.xy + within * map.zw, kLevelBias);
    return within == at ? texel : vec4(0.0);
}

vec4 SpriteAt(vec2 at) { return SampleSprite(texture0, spriteMap, spriteHeld, at); }
vec4 SpriteColor() { return texture(texture0, textureUv, kLevelBias); }
)";

/// The values that a sprite brings along, in the order of `Material::AppendVectors`.
std::vector<Shader::Property> ValuesOf(const Shader& shader) {
    // Each value takes a whole vector, even a `vec2`. A shader with one property and one texture
    // has 3 + 1 + 3 = 7 for each sprite.
    std::vector<Shader::Property> values{
        {"spriteMap", "vec4"}, {"spriteHeld", "vec4"}, {"spriteSize", "vec2"}};
    values.insert(values.end(), shader.properties.begin(), shader.properties.end());
    for (const std::string& texture : shader.textures) {
        values.push_back({texture + "Map", "vec4"});
        values.push_back({texture + "Held", "vec4"});
        values.push_back({texture + "Offset", "vec2"});
    }
    return values;
}

std::string MaterialVertex(const Shader& shader) {
    // The same code goes into both stages, and can tell them apart by `VERTEX` and `FRAGMENT`.
    std::string source =
        fmt::format("{}#define VERTEX\n{}uniform vec4 vectors[{}];\nout vec2 local, world;\n", kPreamble,
                    kVertexInputs, Batch::kMostVectors);
    std::string assignments;
    for (int i = 0; const Shader::Property& value : ValuesOf(shader)) {
        source += fmt::format("flat out {} {};\n", value.type, value.name);
        // The third value gives `spriteSize = vec2(vectors[first + 2]);`.
        assignments += fmt::format("{} = {}(vectors[first + {}]);\n", value.name, value.type, i++);
    }
    // The compiler then counts lines from the start of the shader's own code, so its complaints
    // point there.
    return source + "#line 1\n" + shader.code +
           fmt::format(kMaterialVertexMain, fmt::arg("assignments", assignments),
                       fmt::arg("displaced", shader.displaces ? "Displace()" : "world"));
}

std::string MaterialFragment(const Shader& shader) {
    std::string source =
        fmt::format("{}#define FRAGMENT\n{}in vec2 local, world;\n", kPreamble, kFragmentInputs);
    for (const Shader::Property& value : ValuesOf(shader)) {
        source += fmt::format("flat in {} {};\n", value.type, value.name);
    }
    // Must follow the declarations above, since it uses `spriteMap` and `spriteHeld`.
    source += kSampling;
    // Unit 0 holds the sprite's own texture. A texture called `noise` becomes a function
    // `noise(at)` that reads `texture1` within `noiseMap` and `noiseHeld`.
    for (int unit = 1; const std::string& texture : shader.textures) {
        source +=
            fmt::format("vec4 {0}(vec2 at) {{ return SampleSprite(texture{1}, {0}Map, {0}Held, at); }}\n",
                        texture, unit++);
    }
    // Where a margin has been added, the texture holds other sprites.
    const char* plain = shader.margin > 0 ? "SpriteAt(local)" : "SpriteColor()";
    // The shader's code is an argument and not part of the format, so its braces need no doubling.
    return fmt::format("{}#line 1\n{}void main() {{ fragmentColor = {} * tint; }}\n", source, shader.code,
                       shader.shades ? "Shade()" : plain);
}

}  // namespace

ShaderSource OrdinarySource(std::string_view textures) {
    // A software driver reads every texture of a batch at each pixel. Those that the pixel does not show are
    // read at one place, which stays in the processor's cache, rather than at places all over them.
    std::string body = "vec4 texel = vec4(1.0), other;\nbool isShown;\nvec2 at;\n";
    // The sources are all different, so at most one unit matches. Where none does, `texel` stays
    // white and the quad shows its plain tint. Comparing floats is exact here, as both sides are
    // small whole numbers.
    for (std::size_t i = 0; i < textures.size(); ++i) {
        // A field's opacity fills all four channels, which makes white already multiplied by its
        // alpha, ready for the tint.
        const char* reading = textures[i] == 'f'
                                  ? "vec4(clamp(texture(texture{}, at).r * ink.y + ink.z, 0.0, 1.0))"
                                  : "texture(texture{}, at, kLevelBias)";
        body += fmt::format(
            "isShown = ink.x == sources[{}];\nat = isShown ? textureUv : vec2(0.5);\nother = {};\ntexel = "
            "isShown ? other : texel;\n",
            i, fmt::format(fmt::runtime(reading), i));
    }
    return {
        "The ordinary shader", fmt::format("{}{}{}", kPreamble, kVertexInputs, kOrdinaryVertex),
        fmt::format("{}{}uniform float sources[{}];\nflat in vec3 ink;\nvoid main() {{\n{}fragmentColor = "
                    "texel * tint;\n}}\n",
                    kPreamble, kFragmentInputs, Batch::kMostTextures, body)};
}

ShaderSource MaterialSource(const Shader& shader) {
    return {shader.name, MaterialVertex(shader), MaterialFragment(shader)};
}

}  // namespace brevanta
