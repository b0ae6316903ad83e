#pragma once

#include "engine/scene/component.h"

namespace brevanta {

/// Orders the children of its object so that what stands lower on the map is drawn in front. Things on the
/// map do not wander, so it looks again only when one has come or gone.
class GroundOrder : public Component {
private:
    void OnLateUpdate() override;

    int orderedCount_ = 0;
};

}  // namespace brevanta
