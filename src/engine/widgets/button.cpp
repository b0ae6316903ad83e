/*
 * Turns the pointer's calls into the button's events, guarded by two flags.
 */
#include "engine/widgets/button.h"

namespace brevanta {

void Button::SetInteractable(bool interactable) {
    if (isInteractable_ == interactable) return;
    isInteractable_ = interactable;
    // LetGo raises onLookChanged through SetPressed, so raising it here as well would report one
    // change twice.
    if (isPressed_) {
        LetGo();
    } else {
        onLookChanged.Raise();
    }
}

void Button::OnClick(const PointerEvent& /*event*/) {
    if (isInteractable_) onClick.Raise();
}

void Button::OnPressDown(const PointerEvent& /*event*/) {
    if (!isInteractable_) return;
    SetPressed(true);
    onDown.Raise();
}

void Button::OnPressUp(const PointerEvent& /*event*/) {
    LetGo();
}

void Button::OnEnable() {
    // Nobody holds the clone of a pressed button.
    SetPressed(false);
}

void Button::OnDisable() {
    LetGo();
}

void Button::SetPressed(bool pressed) {
    if (std::exchange(isPressed_, pressed) != pressed) onLookChanged.Raise();
}

void Button::LetGo() {
    if (!isPressed_) return;
    // The flag falls before the event is raised, so a listener that switches the button off does
    // not cause a second onUp.
    SetPressed(false);
    onUp.Raise();
}

}  // namespace brevanta
