/*
 * Keeps a text's layout and mesh until something they depend on changes. LayOutAll, VisibleRect
 * and Draw all go through Layout(), which compares the text flag, the rectangle and the style with
 * those last used.
 */
#include "engine/text/text.h"

#include "engine/base/fault.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/roster.h"
#include "engine/scene/object.h"
#include "engine/text/markup.h"

namespace brevanta {
namespace {

/// A text that covers less of the screen than this, either way, cannot be seen.
constexpr float kLeastVisiblePixels = 1;

}  // namespace

Text::Text(std::string text, TextStyle textStyle) : style(textStyle), text_(std::move(text)) {
    Current<Roster<Text>>().Join(*this);
}

Text::Text(const Text& original)
    : Graphic(original), style(original.style), outlineColor(original.outlineColor), text_(original.text_) {
    // A copy is a member of its own and must join too.
    Current<Roster<Text>>().Join(*this);
}

void Text::LayOutAll() {
    const std::vector<Handle<Text>>& texts = Current<Roster<Text>>().Members();
    // By index and with the size read each time, as a layout may add texts to this list.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        Text* text = texts[i].Get();
        if (text && text->IsLive()) Guarded("laying out a text", [text] { text->Layout(); });
    }
}

void Text::SetText(std::string_view text) {
    if (text_ == text) return;
    text_ = text;
    hasTextChanged_ = true;
}

std::string Text::ShownText() {
    return PlainText(ReadStyledText(TextToLayOut(), style.markup));
}

const TextLayout& Text::Layout() {
    const Rect rect = Owner().LocalRect();
    if (!hasTextChanged_ && rect == laidOutRect_ && style == laidOutStyle_) return layout_;
    // Noted before the work, so that OnLaidOut can ask for Layout() and get the new one without
    // starting over.
    hasTextChanged_ = false;
    laidOutRect_ = rect;
    laidOutStyle_ = style;
    layout_ = LayOutText(TextToLayOut(), style, rect);
    // The mesh was built from the old layout, so Draw must make another.
    mesh_.reset();
    OnLaidOut(layout_);
    return layout_;
}

std::optional<Rect> Text::VisibleRect() {
    if (!IsLive() || color.a < kFaintestAlpha || Layout().marks.empty()) return std::nullopt;
    // The bounds are current only because Layout() ran in the test above.
    const Rect seen = LocalToScreen(Owner()).Bounds(layout_.bounds).Intersection(VisibleArea(Owner()));
    if (seen.Size().x < kLeastVisiblePixels || seen.Size().y < kLeastVisiblePixels) return std::nullopt;
    return seen;
}

void Text::Draw(Painter& painter) {
    const TextLayout& layout = Layout();
    if (!mesh_) mesh_.emplace(layout, style.outlineWidth);
    // The colours are passed at each draw, so changing them needs no new mesh.
    mesh_->Draw(painter, color, outlineColor);
}

}  // namespace brevanta
