#pragma once

#include "engine/scene/component.h"

namespace brevanta {

/// Marks an object that claims the whole screen for as long as it is active. Every dimmer of the kit has one.
class Modal : public Component {
public:
    [[nodiscard]] static bool IsAnyOpen();

private:
    void OnCreate() override;
};

}  // namespace brevanta
