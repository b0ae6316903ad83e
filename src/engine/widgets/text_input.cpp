/*
 * Edits a line of characters at a caret index and mirrors it into a label. Each update applies the
 * typed strokes while this input has the focus, then gives the focus up if a press reached
 * something else, and places the caret last. The focus is one shared handle, so giving it to one
 * input silently takes it from another, whose caret hides at its next update. After a change the
 * label is refreshed before listeners hear of it.
 */
#include "engine/widgets/text_input.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/gfx/image.h"

namespace brevanta {
namespace {

constexpr float kCaretWidth = 3;
constexpr double kBlinkSeconds = 1;

struct KeyboardFocus {
    Handle<TextInput> holder;
};

bool IsPrintable(char32_t code) {
    constexpr char32_t kBroken = 0xfffd;
    // Leaves out U+007F to U+009F as well as the codes below the space.
    return code >= U' ' && (code <= U'~' || code >= U'\u00a0') && code != kBroken;
}

}  // namespace

void TextInput::SetText(std::string_view text) {
    const std::string before = GetText();
    characters_.clear();
    caretIndex_ = 0;
    Insert(text);
    if (GetText() != before) TellOfChange();
}

bool TextInput::IsFocused() const {
    return Current<KeyboardFocus>().holder == this;
}

void TextInput::SetFocused(bool focused) {
    // An input without the focus must stop here, or it would clear another's hold on the keyboard.
    if (focused == IsFocused() || (focused && !IsLive())) return;
    Current<KeyboardFocus>().holder = focused ? this : nullptr;
    MoveCaret(characters_.size());
}

void TextInput::OnClick(const PointerEvent& /*event*/) {
    SetFocused(true);
}

void TextInput::OnCreate() {
    label_->style.markup = false;
    if (caret_) return;
    caret_ = label_->Owner().AddChild("Caret");
    caret_->SetPivot({0.5f, 1});
    caret_->Add<Image>();
}

void TextInput::OnEnable() {
    ShowText();
    ShowCaret();
}

void TextInput::OnDisable() {
    SetFocused(false);
    if (caret_) ShowCaret();
}

void TextInput::OnUpdate() {
    const Input& input = Current<Input>();
    for (const auto& stroke : input.Typing()) {
        // Tested for each stroke, since Enter, Escape or a listener may take the focus away
        // halfway through the list.
        if (IsFocused() && IsLive()) std::visit([this](const auto& what) { Apply(what); }, stroke);
    }
    const Pointer& pointer = input.Primary();
    if (IsFocused() && pointer.wentDown && Current<PointerRouter>().ControlAt(pointer.position) != &Owner()) {
        SetFocused(false);
    }
    ShowCaret();
}

void TextInput::Apply(Key key) {
    switch (key) {
        case Key::Backspace:
            if (caretIndex_ > 0) Erase(caretIndex_ - 1);
            break;
        case Key::Delete:
            if (caretIndex_ < characters_.size()) Erase(caretIndex_);
            break;
        case Key::Left:
            if (caretIndex_ > 0) MoveCaret(caretIndex_ - 1);
            break;
        case Key::Right:
            if (caretIndex_ < characters_.size()) MoveCaret(caretIndex_ + 1);
            break;
        case Key::Home: MoveCaret(0); break;
        case Key::End: MoveCaret(characters_.size()); break;
        case Key::Escape: SetFocused(false); break;
        case Key::Enter:
            // Given up before the event, so that a listener may take the focus again.
            SetFocused(false);
            onSubmit.Raise();
            break;
        default: break;
    }
}

void TextInput::Apply(std::string_view typed) {
    const std::size_t before = characters_.size();
    Insert(typed);
    if (characters_.size() != before) TellOfChange();
}

void TextInput::Insert(std::string_view text) {
    for (const StyledChar& character : ReadStyledText(text, false)) {
        // With a limit of 64 and 62 characters present, an insertion of five printable ones keeps
        // the first two.
        if (!IsPrintable(character.code) || std::ssize(characters_) >= characterLimit) continue;
        characters_.insert(characters_.begin() + caretIndex_, character);
        MoveCaret(caretIndex_ + 1);
    }
}

void TextInput::Erase(std::size_t index) {
    characters_.erase(characters_.begin() + index);
    // Suits both keys: Backspace at caret 3 erases 2 and the caret steps back to 2, while Delete
    // erases at the caret, which stays.
    MoveCaret(index);
    TellOfChange();
}

void TextInput::MoveCaret(std::size_t index) {
    caretIndex_ = index;
    caretMovedAt_ = Current<Clock>().RealTime();
}

void TextInput::TellOfChange() {
    ShowText();
    onChanged.Raise();
}

void TextInput::ShowText() {
    label_->SetText(GetText());
    if (placeholder) placeholder->SetActive(characters_.empty());
}

void TextInput::ShowCaret() {
    const double blink = std::fmod(Current<Clock>().RealTime() - caretMovedAt_, kBlinkSeconds);
    // The time counts from the caret's last move, so it shows for the first half second after each
    // and stays solid during quick typing.
    caret_->SetActive(IsFocused() && blink < kBlinkSeconds / 2);
    if (!caret_->IsActive()) return;
    const TextLayout& layout = label_->Layout();
    caret_->SetSize({kCaretWidth, layout.lines.at(0).height});
    caret_->SetLocalPosition(layout.cursors.at(caretIndex_));
    caret_->Require<Image>().color = label_->color;
}

}  // namespace brevanta
