/*
 * Three components act on whether a button can be used. One locks the button for a delay through a
 * routine, while the others poll it in each update and pass its state on to lists of objects or to
 * an image's colour.
 */
#include "ui/widgets/button_companions.h"

namespace brevanta {

void ButtonInteractableAfter::OnEnable() {
    if (!button) button = Owner().Require<Button>();
    RestartRoutine(holding_, Hold());
}

Routine ButtonInteractableAfter::Hold() {
    button->SetInteractable(false);
    co_yield Seconds{delay};
    button->SetInteractable(true);
}

void ButtonEnableChild::OnStart() {
    myButton = Owner().Get<Button>();
    // A button that starts out unusable equals the initial prevInteractable, so OnUpdate would see
    // no change and leave the objects unset without this call.
    Check();
}

void ButtonEnableChild::OnUpdate() {
    if (myButton && myButton->IsInteractable() != prevInteractable) Check();
}

void ButtonEnableChild::Check() {
    if (!myButton) return;
    prevInteractable = myButton->IsInteractable();
    const bool hasText = !textLengthCheck || !textLengthCheck->GetText().empty();
    for (const Handle<Object>& child : childs) child->SetActive(prevInteractable && hasText);
    for (const Handle<Object>& child : inverseChilds) child->SetActive(!prevInteractable);
}

void ButtonInteractableImage::OnStart() {
    myImage = Owner().Get<Image>();
    if (const Object* parent = Owner().Parent()) parentButton = parent->Get<Button>();
    // Taken before the first update can write disableColor over it.
    if (myImage) normalColor = myImage->color;
}

void ButtonInteractableImage::OnUpdate() {
    if (myImage && parentButton) myImage->color = parentButton->IsInteractable() ? normalColor : disableColor;
}

}  // namespace brevanta
