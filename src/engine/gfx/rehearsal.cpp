#include "engine/gfx/rehearsal.h"

#include <filesystem>
#include <utility>

#include "engine/base/assets.h"
#include "engine/base/run.h"
#include "engine/gfx/gl/device.h"
#include "engine/gfx/material.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/texture.h"

namespace brevanta {
namespace {

// A software driver compiles for the kind of texture too, so the stand-ins are like the real ones: the sides
// of a page of letters are powers of two, and those of an atlas page are not.
constexpr glm::ivec2 kLettersSize{16, 16};
constexpr int kPictureSide = 12;

SpriteRef StandInPicture() {
    return MakeSprite(Bitmap(kPictureSide, kPictureSide));
}

}  // namespace

Rehearsal::Rehearsal() {
    for (const std::filesystem::path file : Current<Assets>().List("shaders")) {
        acts_.push_back({.material = file.stem()});
    }
    for (int pictures = 0; pictures <= Batch::kMostTextures; ++pictures) {
        acts_.push_back({pictures, false});
        if (pictures < Batch::kMostTextures) acts_.push_back({pictures, true});
    }
}

void Rehearsal::Step() {
    if (!std::exchange(hasBegun_, true) || acts_.empty()) return;
    const Act act = std::move(acts_.back());
    acts_.pop_back();
    Perform(act);
}

void Rehearsal::Perform(const Act& act) {
    DrawList list;
    list.BeginPass({});
    const Quad speck{};
    const auto add = [&](const std::shared_ptr<Texture>& texture) {
        list.Add({.quads = {&speck, 1}, .texture = texture ? &texture : nullptr});
    };

    if (act.material.empty()) {
        add(nullptr);
        if (act.hasLetters) add(std::make_shared<Texture>(kLettersSize, Texture::Format::DistanceField));
        for (int i = 0; i < act.pictures; ++i) add(StandInPicture()->texture);
    } else {
        const SpriteRef picture = StandInPicture();
        Material material(act.material);
        for (const std::string& name : material.GetShader()->textures) material.SetTexture(name, picture);
        list.Add({.quads = {&speck, 1},
                  .texture = &picture->texture,
                  .material = &material,
                  .sprite = picture.get()});
    }
    Current<GlDevice>().Draw(list, {});
}

}  // namespace brevanta
