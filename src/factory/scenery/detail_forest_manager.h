#pragma once

#include <array>

#include "core/single_instance.h"
#include "factory/scenery/detail_forest_element.h"

namespace brevanta {

/// Shows the obstacles as the record has them when the scene is loaded, and lets fallen ones grow back.
class DetailForestManager : public SingleInstance<DetailForestManager> {
public:
    [[nodiscard]] static Handle<DetailForestManager> INSTANCE() { return Instance(); }

    void InitDetailForest();

    std::array<Handle<DetailForestElement>, kSceneryCount> detailForestElements;

private:
    void OnInstanceCreate() override { InitDetailForest(); }
};

}  // namespace brevanta
