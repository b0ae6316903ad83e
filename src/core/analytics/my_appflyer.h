#pragma once

#include "engine/scene/component.h"

namespace brevanta {

/// Starts the attribution service with the key and the package id of the settings.
class MyAppflyer : public Component {
private:
    void OnStart() override;
};

}  // namespace brevanta
