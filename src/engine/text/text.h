#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/gfx/drawable.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_mesh.h"

namespace brevanta {

/// UTF-8 text in its object's rectangle.
class Text : public Graphic {
public:
    explicit Text(std::string text = "", TextStyle textStyle = {});
    Text(const Text& original);

    /// Brings the layout of every live text up to date; a step of the engine's frame.
    static void LayOutAll();

    [[nodiscard]] const std::string& GetText() const { return text_; }
    /// Costs next to nothing when the text is the same.
    void SetText(std::string_view text);
    /// As the player reads it, without tags.
    [[nodiscard]] std::string ShownText();

    /// Up to date with the text, the style and the rectangle.
    const TextLayout& Layout();
    /// The box around the part of the text that the player can see, in screen pixels. Nothing when it is
    /// blank, not live, faded out, scaled to nothing, wholly clipped or off the screen.
    [[nodiscard]] std::optional<Rect> VisibleRect();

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
    bool hasTextChanged_ = true;
    TextStyle laidOutStyle_;
    Rect laidOutRect_;
    TextLayout layout_;
    /// Made when the layout is first drawn.
    std::optional<TextMesh> mesh_;
};

}  // namespace brevanta
