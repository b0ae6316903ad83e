/*
 * Draws a number as a row of digit pictures and types out a text over time. Both work by polling:
 * the number is redrawn when its string differs from the last one accepted, and the typed part is
 * worked out afresh from the time since enabling.
 */
#include "ui/widgets/text_effects.h"

#include <charconv>
#include <cstdint>

#include "engine/base/clock.h"
#include "engine/base/run.h"
#include "engine/gfx/image.h"
#include "engine/scene/object.h"

namespace brevanta {
namespace {

bool IsPlainInteger(std::string_view text) {
    std::int32_t value = 0;
    // The whole string must be read, so "12a" fails, as does 2147483648, which overflows. An empty
    // string fails at the first test, before front() could read it.
    const char* end = text.data() + text.size();
    const std::from_chars_result read = std::from_chars(text.data(), end, value);
    return read.ec == std::errc{} && read.ptr == end && text.front() != '-';
}

/// Never cuts a character of UTF-8 in two.
std::string_view FirstCharacters(std::string_view text, int count) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are not counted. For "né!" and a
        // count of 2, the cut falls before the third character, at byte 3.
        const bool isContinuation = (text[i] & 0xc0) == 0x80;
        if (!isContinuation && count-- <= 0) return text.substr(0, i);
    }
    return text;
}

template <class T>
T& GetOrAdd(Object& object) {
    T* found = object.Get<T>();
    return found ? *found : object.Add<T>();
}

}  // namespace

void SpriteNumberText::OnCreate() {
    layoutGroup = GetOrAdd<RowLayout>(Owner());
    layoutGroup->alignment = {0.5f, 0.5f};
    GetOrAdd<ContentFitter>(Owner()).fit = ContentFitter::Fit::Width;
}

void SpriteNumberText::OnUpdate() {
    // A size of 30 gives a scale of one half.
    Owner().SetScale(static_cast<float>(size) / kNativeSize);
    layoutGroup->spacing = characterSpace;
    if (text == prevText) return;
    if (IsPlainInteger(text)) {
        Redraw();
        prevText = text;
    } else {
        text = prevText;
    }
}

void SpriteNumberText::Redraw() {
    const int length = static_cast<int>(text.size());
    for (int i = length; i < Owner().ChildCount(); ++i) {
        // At once, so that the row closes up in this frame.
        Owner().Child(i).SetActive(false);
        Owner().Child(i).Destroy();
    }
    for (int i = 0; i < length; ++i) {
        Object& digit = i < Owner().ChildCount() ? Owner().Child(i) : Owner().AddChild("");
        digit.name = text[i];
        Image& image = GetOrAdd<Image>(digit);
        // Redraw relies on OnUpdate having let through digits alone, which keeps this index from 0
        // to 9.
        image.sprite = numberSprites[text[i] - '0'];
        image.SetNativeSize();
    }
}

void RunningText::OnEnable() {
    beganAt_ = Current<Clock>().Time();
    isComplete_ = false;
}

void RunningText::OnStart() {
    uiText = Owner().Require<Text>();
    // Kept apart, because OnUpdate overwrites the text with its shortened forms.
    orgText = uiText->GetText();
}

void RunningText::OnUpdate() {
    if (isComplete_) return;
    // Saturated, since a long time or a high speed could pass the range of an int.
    const int count = SaturateToInt(speed * (Current<Clock>().Time() - beganAt_));
    const std::string_view shown = FirstCharacters(orgText, count);
    uiText->SetText(shown);
    isComplete_ = shown.size() == orgText.size();
}

}  // namespace brevanta
