#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace brevanta {

/// The hit points of an obstacle, and the bar that shows them for a moment after each hit.
class Health : public Component {
public:
    explicit Health(float points) : _maxHealth(points), _currentHealth(points) {}

    /// Calls `callBack` when exactly no health is left.
    void TakeDamge(int damge, const std::function<void()>& callBack);

    float _maxHealth;
    float _currentHealth;
    /// The bar's fill, which is scaled, and the whole bar.
    Handle<Object> _pivotFillTop;
    Handle<Object> _rootHealth;

private:
    void OnStart() override { _originalScaleX = _pivotFillTop->Scale().x; }

    float _originalScaleX = 1;
    RoutineId hiding_;
};

}  // namespace brevanta
