#include "engine/gfx/shader.h"

#include <sstream>

#include <fmt/core.h>

#include "engine/base/assets.h"
#include "engine/base/run.h"

namespace brevanta {
namespace {

constexpr int kFinestGrid = 16;

bool ReadProperty(std::istream& words, Shader& shader) {
    Shader::Property& property = shader.properties.emplace_back();
    words >> property.type >> property.name;
    // Any other type gets length 4 here and is then turned away by the next test, as "vec3" would
    // be.
    const int length = property.type == "float" ? 1 : property.type == "vec2" ? 2 : 4;
    if (!words || (length == 4 && property.type != "vec4")) return false;
    // Initial values may be left out, even all of them. The first test matters because skipping
    // spaces on an exhausted stream can set the fail bit.
    for (int i = 0; i < length && !words.eof() && !(words >> std::ws).eof(); ++i)
        words >> property.initial[i];
    return !words.fail();
}

bool ReadDeclaration(std::istream& words, Shader& shader) {
    std::string kind;
    words >> kind;
    if (kind == "property") return ReadProperty(words, shader);
    if (kind == "texture") return !(words >> shader.textures.emplace_back()).fail();
    if (kind == "margin") return words >> shader.margin && shader.margin >= 0;
    if (kind != "grid" || !(words >> shader.grid.x >> shader.grid.y)) return false;
    return shader.grid == glm::clamp(shader.grid, 1, kFinestGrid);
}

}  // namespace

Shader Shader::Parse(std::string name, std::string_view text) {
    Shader shader{.name = std::move(name)};
    std::istringstream lines{std::string(text)};
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        // Comments are cut only to recognise declarations; code lines are kept whole.
        std::istringstream words(line.substr(0, line.find("//")));
        if (std::string first; !(words >> first) || first != "#pragma") {
            shader.code += line;
        } else if (std::string rest; !ReadDeclaration(words, shader) || words >> rest) {
            throw AssetError(
                fmt::format("{}: line {}: this declaration cannot be read", shader.name, number));
        }
        // Declarations still leave a line break, so line numbers in the code match the file.
        shader.code += '\n';
    }
    // Three textures take 3 + 3 * 3 = 12 vectors, which leaves room for three properties.
    if (shader.VectorCount() > kMostVectors || std::ssize(shader.textures) > kMostTextures) {
        throw AssetError(fmt::format("{}: there are too many properties", shader.name));
    }
    shader.displaces = shader.code.find("vec2 Displace(") != std::string::npos;
    shader.shades = shader.code.find("vec4 Shade(") != std::string::npos;
    return shader;
}

std::shared_ptr<const Shader> Shaders::Load(std::string_view name) {
    auto found = shaders_.find(name);
    if (found == shaders_.end()) {
        const std::string path = fmt::format("shaders/{}.glsl", name);
        // Parse throws before anything is stored, so a failed shader is read again next time.
        auto shader = std::make_shared<Shader>(Shader::Parse(path, Current<Assets>().Read(path)));
        found = shaders_.emplace(name, std::move(shader)).first;
    }
    return found->second;
}

}  // namespace brevanta
