#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/input/input.h"
#include "engine/text/markup.h"
#include "engine/text/text.h"
#include "engine/widgets/pointer.h"

namespace brevanta {

/// One line of text that the player edits. A click gives it the keyboard; Enter, Escape or a press elsewhere
/// takes that away.
class TextInput : public Component, public ClickHandler {
public:
    /// `label` shows the text, without markup, and gets the caret as a child. Give it a `minSize`, so that a
    /// long text shrinks to fit.
    explicit TextInput(Text& label) : label_(label) {}

    [[nodiscard]] std::string GetText() const { return PlainText(characters_); }
    /// Leaves out control characters, broken UTF-8 and what is beyond the limit.
    void SetText(std::string_view text);

    [[nodiscard]] bool IsFocused() const;
    void SetFocused(bool focused);

    void OnClick(const PointerEvent& event) override;

    /// By the player or by `SetText`.
    Event<> onChanged;
    /// Enter was pressed.
    Event<> onSubmit;
    /// Optional: active while the text is empty.
    Handle<Object> placeholder;
    /// The most characters that it takes.
    int characterLimit = 64;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void Apply(Key key);
    void Apply(std::string_view typed);
    void Insert(std::string_view text);
    void Erase(std::size_t index);
    void MoveCaret(std::size_t index);
    void TellOfChange();
    void ShowText();
    void ShowCaret();

    Handle<Text> label_;
    Handle<Object> caret_;
    std::vector<StyledChar> characters_;
    std::size_t caretIndex_ = 0;
    double caretMovedAt_ = 0;
};

}  // namespace brevanta
