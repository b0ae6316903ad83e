#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/drawable.h"

namespace brevanta {

struct TextStyle {
    /// In pixels.
    float size = 32;
    /// Where the text stands in its rectangle: x from 0 (left) to 1 (right), y from 0 (bottom) to 1 (top).
    Vec2 alignment{0.5f, 0.5f};
    /// Breaks lines at the rectangle's width.
    bool wrap = false;
    /// When above 0, a text that would leave its rectangle is made smaller, down to this size.
    float minSize = 0;
    float lineSpacing = 1;
    /// Reads the tags color, b and size; otherwise they are shown as they are.
    bool markup = true;
    float outlineWidth = 0;

    bool operator==(const TextStyle&) const = default;
};

/// A text as it is laid out, in its object's coordinates.
struct TextLayout {
    struct Line {
        float top;
        float height;
    };

    /// Where the cursor stands before each shown character, at the top of its line, and then after the last.
    std::vector<Vec2> cursors;
    std::vector<Line> lines;
    /// Around all the lines.
    Rect bounds;
    /// The size that was used, after shrinking.
    float size = 0;
};

/// UTF-8 text in its object's rectangle.
class Text : public Graphic {
public:
    explicit Text(std::string text = "", TextStyle textStyle = {});

    [[nodiscard]] const std::string& GetText() const { return text_; }
    /// Costs next to nothing when the text is the same.
    void SetText(std::string_view text);
    /// As the player reads it, without tags.
    [[nodiscard]] std::string ShownText();

    /// Up to date with the text, the style and the rectangle.
    const TextLayout& Layout();

    void Draw(Painter& painter) override;

    TextStyle style;
    Color outlineColor = kBlack;

protected:
    /// What is laid out in place of the text.
    [[nodiscard]] virtual std::string TextToLayOut() const { return text_; }
    /// After every new layout. A live text is laid out by the end of the frame of a change, drawn or not.
    virtual void OnLaidOut(const TextLayout& /*layout*/) {}

private:
    std::string text_;
};

}  // namespace brevanta
