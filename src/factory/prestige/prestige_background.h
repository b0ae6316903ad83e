#pragma once

#include <string>

#include "engine/scene/component.h"

namespace brevanta {

/// Gives its sprite renderer the ground that belongs to the player's prestige count, if there is one.
class PrestigeBackground : public Component {
public:
    [[nodiscard]] static std::string AtlasName();

    void OnPrestigeChanged();

private:
    void OnStart() override { OnPrestigeChanged(); }
};

}  // namespace brevanta
