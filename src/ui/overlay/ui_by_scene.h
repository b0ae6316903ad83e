#pragma once

#include "engine/scene/component.h"

namespace brevanta {

/// On an object that survives scene loads: hides it in the scenes in which, by its tag, it has no place.
class UIByScene : public Component {
public:
    static constexpr const char* kHouseMapOnly = "HouseMapOnly";
    static constexpr const char* kHouseMapMerge = "HouseMapMerge";

private:
    void OnStart() override;
};

}  // namespace brevanta
