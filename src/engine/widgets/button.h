#pragma once

#include "engine/base/event.h"
#include "engine/widgets/pointer.h"

namespace brevanta {

/// Raises events when a graphic on or below its object is pressed and clicked. It has no look of its own.
class Button : public Component, public ClickHandler, public PressHandler {
public:
    /// A button that is not interactable still takes the pointer, and does nothing.
    [[nodiscard]] bool IsInteractable() const { return isInteractable_; }
    void SetInteractable(bool interactable);
    [[nodiscard]] bool IsPressed() const { return isPressed_; }

    void OnClick(const PointerEvent& event) override;
    void OnPressDown(const PointerEvent& event) override;
    void OnPressUp(const PointerEvent& event) override;

    Event<> onClick;
    Event<> onDown;
    /// Follows every `onDown`, also when the button is switched off or destroyed while it is held.
    Event<> onUp;
    /// `IsPressed` or `IsInteractable` has changed.
    Event<> onLookChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetPressed(bool pressed);
    void LetGo();

    bool isInteractable_ = true;
    bool isPressed_ = false;
};

}  // namespace brevanta
