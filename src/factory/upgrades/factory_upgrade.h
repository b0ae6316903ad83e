#pragma once

#include <vector>

#include "engine/anim/particles.h"
#include "engine/gfx/image.h"
#include "factory/machines/machine_table.h"

namespace brevanta {

/// The building that stands for a factory upgrade on the map. It appears when the upgrade is bought, and its
/// picture grows with the level.
class FactoryUpgrade : public Component {
public:
    /// `number` is from 1 to 4.
    FactoryUpgrade(int number, Image& picture) : upgradeID(number), image(picture) {}

    void UpdateLevel();
    [[nodiscard]] const SpriteRef& GetCurrentSprite() const { return image->sprite; }
    /// Picks the picture of the present level. True when that is a new one.
    bool UpdateCurrentSprite();
    void PlayNewSkinFx();

    int upgradeID;
    std::vector<MachineUnlockSprite> upgradeSprites;
    /// May be empty.
    Handle<Particles> newSkinFx;

private:
    void OnStart() override;

    Handle<Image> image;
};

}  // namespace brevanta
