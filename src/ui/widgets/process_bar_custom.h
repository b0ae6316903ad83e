#pragma once

#include "engine/scene/object.h"

namespace brevanta {

enum class ProcessbarState { Increase, Decrease };

/// A bar whose mask widens or narrows towards a target, by the same amount in every fixed step.
class ProcessBarCustom : public Component {
public:
    /// From 0 to 1; anything else is ignored.
    void SetCurrentProcess(float percent);
    [[nodiscard]] float GetCurrentProcess() const { return currentProcess; }
    void SetSpeed(float newSpeed) { speedIncrease = newSpeed; }
    /// Empties a bar that increases, and fills one that decreases.
    void ResetBar();
    // One step each.
    void IncreaseProcess();
    void DecreaseProcess();

    /// Its first child has the full width.
    Handle<Object> barProcess;
    Handle<Object> _mask;
    ProcessbarState _state = ProcessbarState::Increase;
    /// The target has been reached.
    bool isFill = true;

private:
    void OnCreate() override;
    void OnFixedUpdate() override;

    [[nodiscard]] float Width() const { return _mask->SizeDelta().x; }
    void SetWidth(float width);

    float maxBarWidth = 0;
    float speedIncrease = 2;
    float currentProcess = 0;
};

}  // namespace brevanta
