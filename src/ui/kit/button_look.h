#pragma once

#include "engine/gfx/image.h"
#include "engine/widgets/button.h"

namespace brevanta::kit {

/// Shows the state of the button on its object. It sinks the button by moving its pivot, which leaves
/// position and scale free for whatever animates them.
class ButtonLook : public Component {
public:
    static constexpr float kSink = 5;

    /// Without `greyFace` a button that cannot be used is only darkened.
    ButtonLook(Button& button, Image& face, SpriteRef greyFace = nullptr);

    void Refresh();

private:
    void ShowSunk(bool sunk);
    void ShowGreyed(bool greyed);

    Handle<Button> button_;
    Handle<Image> face_;
    /// Whichever of the two faces is not shown.
    SpriteRef otherFace_;
    float restingPivot_ = 0;
    bool isSunk_ = false;
    bool isGreyed_ = false;
};

}  // namespace brevanta::kit
