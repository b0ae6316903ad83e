#pragma once

#include "engine/scene/object.h"

namespace brevanta {

/// A panel that one button both opens and closes.
class SimpleContact : public Component {
public:
    void Contact() { Owner().SetActive(!Owner().IsActiveInHierarchy()); }
};

/// Deactivates its object when it starts, so that the object's other components have been created.
class StartDeactive : public Component {
    void OnStart() override { Owner().SetActive(false); }
};

}  // namespace brevanta
