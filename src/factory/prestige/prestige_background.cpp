/*
 * Swaps the ground sprite for the one in the atlas numbered by the prestige count, so count 0
 * looks in background1.
 */
#include "factory/prestige/prestige_background.h"

#include "core/service_center.h"
#include "engine/gfx/atlas.h"
#include "engine/gfx/sprite_renderer.h"

namespace brevanta {

std::string PrestigeBackground::AtlasName() {
    return "background" + std::to_string(Player().prestigeCount + 1);
}

void PrestigeBackground::OnPrestigeChanged() {
    const Atlas* atlas = Current<Atlases>().FindResource("SpriteAtlas/" + AtlasName());
    // A missing atlas or sprite leaves the present ground in place.
    if (SpriteRef ground = atlas ? atlas->Find("background") : nullptr) {
        Owner().Require<SpriteRenderer>().sprite = std::move(ground);
    }
}

}  // namespace brevanta
