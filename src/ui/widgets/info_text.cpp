/*
 * Turns bracketed runs of a text into underlined links, and underlines fixed ranges of other
 * texts. The brackets are taken out before layout, and their places are then matched to the
 * layout's cursors to give one box for each run. Taps are tested against these boxes, and a
 * routine one frame later fits the child images to them. The box, the link and the child of a run
 * share one index.
 */
#include "ui/widgets/info_text.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/run.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/image.h"
#include "engine/text/markup.h"
#include "platform/link_opener.h"
#include "platform/settings.h"

namespace brevanta {
namespace {

/// How far from a run a tap still counts, in screen pixels.
constexpr float kTapMargin = 50;
/// Of an underline, as a part of the line's height.
constexpr float kThickness = 0.1f;

// Serves both code points and single bytes of UTF-8, since no byte of a longer character equals an
// ASCII bracket.
bool IsBracket(char32_t code) {
    return code == '[' || code == ']';
}

/// Where the brackets stand among the characters that are shown.
std::vector<std::size_t> Boundaries(const std::vector<StyledChar>& characters) {
    // Each bracket's index is lowered by the number of brackets before it. In "See [terms] now"
    // they stand at 4 and 10, which gives 4 and 9: the first character of the run and the one
    // after it.
    std::vector<std::size_t> boundaries;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (IsBracket(characters[i].code)) boundaries.push_back(i - boundaries.size());
    }
    return boundaries;
}

Object& AddLine(Object& text, Color color) {
    Object& line = text.AddChild("Underline");
    // Cursor positions are later used as anchored positions, so both must count from the text's
    // pivot.
    line.SetAnchor(text.Pivot());
    line.Add<Image>().color = color;
    return line;
}

}  // namespace

// The corners start at opposite infinities, so the first point becomes both of them.
void InfoText::Bounds2D::AddPoint(Vec2 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

bool InfoText::Bounds2D::Inside(Vec2 point) const {
    return min.x < point.x && point.x < max.x && min.y < point.y && point.y < max.y;
}

InfoText::InfoText(std::string text, TextStyle textStyle) : Text(std::move(text), textStyle) {
    catchesPointer = true;
    // The order matters: the first run opens the first page, and so on.
    for (const char* page : {"/brevanta-android-auto-renewable/", "/privacy-policy/", "/terms-of-use/"}) {
        links.push_back(Current<Settings>().siteAddress + page);
    }
}

void InfoText::OnClick(const PointerEvent& event) {
    const Affine toScreen = LocalToScreen(Owner());
    for (std::size_t i = 0; i < bounds.size() && i < links.size(); ++i) {
        // The margin is added after the change to screen coordinates, so the text's scale does not
        // alter it. A run from 200 to 300 across takes taps between 150 and 350.
        const Rect run = toScreen.Bounds({bounds[i].min, bounds[i].max});
        if (!Bounds2D{run.min - kTapMargin, run.max + kTapMargin}.Inside(event.position)) continue;
        Log::Info("{}", links[i]);
        Current<LinkOpener>().Open(links[i]);
    }
}

std::string InfoText::TextToLayOut() const {
    std::string shown = GetText();
    std::erase_if(shown, IsBracket);
    return shown;
}

void InfoText::OnLaidOut(const TextLayout& layout) {
    bounds.clear();
    // Read with the markup, so that tags do not count as characters and shift the cursors.
    const std::vector<std::size_t> boundaries = Boundaries(ReadStyledText(GetText(), style.markup));
    for (std::size_t i = 0; i + 1 < boundaries.size(); i += 2) {
        if (layout.lines.empty() || boundaries[i + 1] >= layout.cursors.size()) break;
        Bounds2D& box = bounds.emplace_back();
        box.AddPoint(layout.cursors[boundaries[i]]);
        box.AddPoint(layout.cursors[boundaries[i + 1]] - Vec2{0, layout.lines.front().height});
    }
    StartRoutine(LateUnderline());
}

void InfoText::OnLateUpdate() {
    // A new colour makes no new layout.
    if (std::exchange(underlineColor_, color) != color) StartRoutine(LateUnderline());
}

Routine InfoText::LateUnderline() {
    co_yield NextFrame{};
    // Layout and boxes are read after the wait, so several routines started in one frame all draw
    // the latest state.
    const TextLayout& layout = Layout();
    const int runs = static_cast<int>(bounds.size());
    for (int i = 0; i < runs; ++i) {
        const float height = layout.lines.front().height;
        Object& line = i < Owner().ChildCount() ? Owner().Child(i) : AddLine(Owner(), color);
        line.Require<Image>().color = color;
        // The underline is centred on the lower edge of a box one line high. At a height of 40 and
        // scales of 1 it is 4 thick and lies 20 below the box's centre.
        line.SetAnchoredPosition(bounds[i].Center() + Vec2{0, underlineHeightOffset - height / 2});
        line.SetSizeDelta({bounds[i].Width(), height * kThickness * underlineHeightScale});
    }
    // From the last to the first, so that a removal cannot shift the children still to be visited.
    for (int i = Owner().ChildCount() - 1; i >= runs; --i) Owner().Child(i).Destroy();
}

void Underline::OnStart() {
    text = Owner().Require<Text>();
    lineRectTransform = AddLine(Owner(), text->color);
}

void Underline::OnUpdate() {
    const TextLayout& layout = text->Layout();
    // The end may be the last cursor, as it stands after the range. A range that does not fit
    // leaves the line as it was.
    const bool isInText = underlineStart >= 0 && underlineEnd < std::ssize(layout.cursors);
    if (underlineStart >= underlineEnd || !isInText || layout.lines.empty()) return;

    const float height = layout.lines.front().height;
    const Vec2 start = layout.cursors[underlineStart];
    const Vec2 end = layout.cursors[underlineEnd];
    lineRectTransform->SetAnchoredPosition({(start.x + end.x) / 2, start.y - height + heightOffset});
    lineRectTransform->SetSizeDelta({std::abs(start.x - end.x), height * kThickness * heightScale});
}

}  // namespace brevanta
