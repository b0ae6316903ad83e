/*
 * Keeps an on-off state in a button, and uses a shared group to switch off the toggle chosen
 * before.
 */
#include "engine/widgets/toggle.h"

namespace brevanta {

void Toggle::SetOn(bool on) {
    if (isOn_ == on) return;
    isOn_ = on;
    if (on) SwitchOffRival();
    // The rival's listeners may have switched this one back.
    if (isOn_ != on) return;
    if (mark) mark->SetActive(on);
    onLookChanged.Raise();
    onChanged.Raise(on);
}

void Toggle::OnClick(const PointerEvent& /*event*/) {
    if (!IsInteractable()) return;
    SetOn(!isOn_ || group);
    onClick.Raise();
}

void Toggle::OnEnable() {
    Button::OnEnable();
    if (isOn_) SwitchOffRival();
    if (mark) mark->SetActive(isOn_);
}

void Toggle::SwitchOffRival() {
    if (!group) return;
    // The group names this toggle before the rival goes off, because the rival's listeners run
    // inside that call and may choose again.
    const Handle<Toggle> rival = std::exchange(group->chosen_, this);
    if (rival && rival != this) rival->SetOn(false);
}

}  // namespace brevanta
