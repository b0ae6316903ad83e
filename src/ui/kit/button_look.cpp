/*
 * Turns changes in a button's state into a sunken pivot and a grey or darkened face, acting just
 * when a state flips.
 */
#include "ui/kit/button_look.h"

#include <utility>

#include "engine/scene/object.h"

namespace brevanta::kit {

ButtonLook::ButtonLook(Button& button, Image& face, SpriteRef greyFace)
    : button_(button), face_(face), otherFace_(std::move(greyFace)) {
    button.onLookChanged.Bind(*this, &ButtonLook::Refresh);
}

void ButtonLook::Refresh() {
    ShowSunk(button_->IsPressed());
    ShowGreyed(!button_->IsInteractable());
}

void ButtonLook::ShowSunk(bool sunk) {
    if (std::exchange(isSunk_, sunk) == sunk) return;
    Vec2 pivot = Owner().Pivot();
    if (sunk) restingPivot_ = pivot.y;
    // A higher pivot lowers the picture. At 100 high, 5/100 adds 0.05, a drop of 5 pixels; under 5
    // high the shift stops at one whole height.
    pivot.y = restingPivot_ + (sunk ? kSink / std::max(Owner().Size().y, kSink) : 0);
    Owner().SetPivot(pivot);
}

void ButtonLook::ShowGreyed(bool greyed) {
    constexpr Color kDarkened{0.66f, 0.66f, 0.66f};
    if (std::exchange(isGreyed_, greyed) == greyed) return;
    if (otherFace_) {
        std::swap(face_->sprite, otherFace_);
    } else {
        face_->color = (greyed ? kDarkened : kWhite).WithAlpha(face_->color.a);
    }
}

}  // namespace brevanta::kit
