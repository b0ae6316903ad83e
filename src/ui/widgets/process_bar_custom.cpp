/*
 * Moves a mask's width towards a share of the full width, one step in each fixed update. Setting a
 * target clears isFill, and a later step sets it again on finding the target reached.
 */
#include "ui/widgets/process_bar_custom.h"

#include <algorithm>

namespace brevanta {

void ProcessBarCustom::SetCurrentProcess(float percent) {
    // Written as a negation so that NaN is refused too.
    if (!(percent >= 0 && percent <= 1)) return;
    currentProcess = percent;
    isFill = false;
}

void ProcessBarCustom::ResetBar() {
    SetWidth(_state == ProcessbarState::Decrease ? maxBarWidth : 0);
}

void ProcessBarCustom::IncreaseProcess() {
    // A full bar cannot pass its target, and has reached it all the same.
    if (Width() <= maxBarWidth * currentProcess && Width() < maxBarWidth) {
        SetWidth(Width() + speedIncrease);
    } else {
        isFill = true;
    }
}

void ProcessBarCustom::DecreaseProcess() {
    if (Width() > maxBarWidth * currentProcess) {
        SetWidth(Width() - speedIncrease);
    } else {
        isFill = true;
    }
}

void ProcessBarCustom::OnCreate() {
    maxBarWidth = barProcess->Child(0).SizeDelta().x;
}

void ProcessBarCustom::OnFixedUpdate() {
    if (Width() > maxBarWidth) SetWidth(maxBarWidth);
    if (_state == ProcessbarState::Decrease) {
        DecreaseProcess();
    } else {
        IncreaseProcess();
    }
}

void ProcessBarCustom::SetWidth(float width) {
    _mask->SetSizeDelta({std::max(0.f, std::min(width, maxBarWidth)), _mask->SizeDelta().y});
}

}  // namespace brevanta
