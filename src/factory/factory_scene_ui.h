#pragma once

#include "core/single_instance.h"

namespace brevanta {

/// The factory scene's controller. It owns the order in which the scene starts up and leads to the classes
/// that do the scene's work.
class FactorySceneUI : public SingleInstance<FactorySceneUI> {
public:
    /// Over the popups: where flying icons go.
    Handle<Object> effects;

private:
    void OnStart() override;
};

}  // namespace brevanta
