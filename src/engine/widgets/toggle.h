#pragma once

#include "engine/widgets/button.h"

namespace brevanta {

class Toggle;

/// Of the toggles that share a group at most one is on, and a click cannot switch that one off.
class ToggleGroup : public Component {
private:
    friend class Toggle;

    Handle<Toggle> chosen_;
};

/// A button that a click switches on and off. It raises `onLookChanged` for that too.
class Toggle : public Button {
public:
    explicit Toggle(bool isOn = false) : isOn_(isOn) {}

    [[nodiscard]] bool IsOn() const { return isOn_; }
    void SetOn(bool on);

    void OnClick(const PointerEvent& event) override;

    /// By a click or by `SetOn`. In a group, the toggle that goes off tells of it first.
    Event<bool> onChanged;
    Handle<ToggleGroup> group;
    /// Optional: active while the toggle is on.
    Handle<Object> mark;

private:
    void OnEnable() override;
    void SwitchOffRival();

    bool isOn_;
};

}  // namespace brevanta
