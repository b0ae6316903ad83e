/*
 * Reads marked-up UTF-8 into styled characters and writes them back as plain text. ReadStyledText
 * lets OpenTags take a tag off the front or, failing that, takes one character and gives it the
 * style of the tags then open. Either way the view gets shorter, so the loop ends.
 */
#include "engine/text/markup.h"

#include <bit>
#include <charconv>

namespace brevanta {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr std::size_t kLongestTag = 32;
constexpr float kLargestSize = 1000;
/// The least character that needs a sequence of each length.
constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

// The text must not be empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits of the first byte give the length: 0xe2 starts three bytes. A single
    // one bit marks a continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and is read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    const bool isSurrogate = code >= 0xd800 && code <= 0xdfff;
    // Also refuses a character written longer than it needs: the bytes c0 80 give 0, which is
    // below the 0x80 that two bytes start at.
    return code < kLeastOfLength[length] || code > 0x10ffff || isSurrogate ? kReplacement : code;
}

void AppendCharacter(char32_t code, std::string& text) {
    // Goes down to the greatest length whose least character is not above the code; length 1
    // starts at 0 and ends the search. U+00E9 takes two bytes, c3 a9.
    int length = 4;
    while (code < kLeastOfLength[length]) --length;
    // Shifted right by the length, the low byte has that many leading ones: 0xc0 for two. The cast
    // drops the bits above it.
    const unsigned lead = length == 1 ? 0 : 0xff00 >> length;
    text += static_cast<char>(lead | code >> 6 * (length - 1));
    for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
}

/// What follows `prefix` in a tag, without its quotes; empty for another tag.
std::string_view ValueOf(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix)) return {};
    const std::string_view value = tag.substr(prefix.size());
    // At least two characters, so that a lone quote is not taken for both its start and its end.
    const bool isQuoted =
        value.size() >= 2 && value.front() == value.back() && (value.front() == '"' || value.front() == '\'');
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<float> ParseSize(std::string_view text) {
    float size = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), size);
    // The number must fill the whole text, so "12px" is refused. The negated range also turns away
    // NaN.
    if (error != std::errc{} || end != text.end() || !(size > 0 && size <= kLargestSize)) return std::nullopt;
    return size;
}

/// The tags that are open at a place in a text.
class OpenTags {
public:
    /// Takes a tag off the front of the text, if one stands there.
    bool Take(std::string_view& text) {
        if (text.front() != '<') return false;
        // The closing bracket must be among the first 32 bytes, so a stray "<" does not set off a
        // search through a long text.
        const std::size_t end = text.substr(0, kLongestTag).find('>');
        // The text is untouched on refusal, and the "<" is then read as a character.
        if (end == text.npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    [[nodiscard]] StyledChar Style(char32_t code) const {
        StyledChar styled{code, sizes_.empty() ? 0 : sizes_.back(), bolds_ > 0};
        if (!colors_.empty()) styled.color = colors_.back();
        return styled;
    }

private:
    // A closing tag counts only while one of its kind is open.
    bool Apply(std::string_view tag) {
        if (tag == "b") {
            ++bolds_;
        } else if (tag == "/b" && bolds_ > 0) {
            --bolds_;
        } else if (tag == "/color" && !colors_.empty()) {
            colors_.pop_back();
        } else if (tag == "/size" && !sizes_.empty()) {
            sizes_.pop_back();
        } else if (const auto color = Color::Parse(ValueOf(tag, "color="))) {
            colors_.push_back(*color);
        } else if (const auto size = ParseSize(ValueOf(tag, "size="))) {
            sizes_.push_back(*size);
        } else {
            return false;
        }
        return true;
    }

    // Stacks, so that closing a tag brings back the value of the one around it. Bold has no value,
    // and a depth is enough.
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    int bolds_ = 0;
};

}  // namespace

std::vector<StyledChar> ReadStyledText(std::string_view text, bool markup) {
    std::vector<StyledChar> characters;
    // Every character takes at least one byte, so this is always enough.
    characters.reserve(text.size());
    OpenTags tags;
    while (!text.empty()) {
        if (!markup || !tags.Take(text)) characters.push_back(tags.Style(TakeCharacter(text)));
    }
    return characters;
}

std::string PlainText(const std::vector<StyledChar>& characters) {
    std::string text;
    for (const StyledChar& character : characters) AppendCharacter(character.code, text);
    return text;
}

}  // namespace brevanta
