#pragma once

#include <array>
#include <string>

#include "engine/gfx/sprite.h"
#include "engine/text/text.h"
#include "engine/widgets/layout.h"

namespace brevanta {

/// A whole number drawn with a picture for each digit. The digits are the object's children.
class SpriteNumberText : public Component {
public:
    /// The `size` at which the pictures have their own.
    static constexpr int kNativeSize = 60;

    /// Anything but the digits of a 32-bit integer, a sign too, is put back to what it was.
    std::string text = "0";
    int size = kNativeSize;
    float characterSpace = 0;
    std::array<SpriteRef, 10> numberSprites;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Redraw();

    std::string prevText;
    Handle<RowLayout> layoutGroup;
};

/// Types out the text on its object each time it is shown. The words are those that the text has at the
/// start.
class RunningText : public Component {
public:
    /// Characters a second.
    float speed = 5;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    Handle<Text> uiText;
    std::string orgText;
    double beganAt_ = 0;
    bool isComplete_ = false;
};

/// Carries the words of a number effect for whatever plays it.
class NumberTextFX : public Component {
public:
    [[nodiscard]] const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

private:
    std::string text;
};

}  // namespace brevanta
