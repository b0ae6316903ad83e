#pragma once

#include <vector>

#include "engine/gfx/image.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"

namespace brevanta {

/// Keeps a button from being used for a while each time it is shown.
class ButtonInteractableAfter : public Component {
public:
    float delay = 1;
    /// The one on the same object when it is empty.
    Handle<Button> button;

private:
    void OnEnable() override;
    Routine Hold();

    RoutineId holding_;
};

/// Shows some objects while the button on its object can be used, and others while it cannot.
class ButtonEnableChild : public Component {
public:
    /// When this is set, `childs` also need it not to be empty. It is read only when the button changes.
    Handle<Text> textLengthCheck;
    std::vector<Handle<Object>> childs;
    std::vector<Handle<Object>> inverseChilds;

private:
    void OnEnable() override { Check(); }
    void OnStart() override;
    void OnUpdate() override;
    void Check();

    Handle<Button> myButton;
    bool prevInteractable = false;
};

/// Gives the image on its object another colour while the parent's button cannot be used.
class ButtonInteractableImage : public Component {
public:
    Color disableColor = kWhite;

private:
    void OnStart() override;
    void OnUpdate() override;

    Handle<Button> parentButton;
    Handle<Image> myImage;
    Color normalColor = kWhite;
};

}  // namespace brevanta
