/*
 * Finds out what a player can see and press. `ReadScreen` lists the visible texts and the controls
 * in reach, measured from the top left; `ReachablePoint` decides by hit tests whether a control is
 * in reach and where; `ClosePopups` reads the screen anew after each press until no popup is open.
 */
#include "playtest/screen.h"

#include <algorithm>
#include <string_view>

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/widgets/pointer.h"
#include "playtest/play_error.h"
#include "ui/overlay/modal.h"

namespace brevanta::playtest {
namespace {

Rect FromTopLeft(const Rect& rect) {
    // Flipping turns the upper edge into the smaller y, so `max.y` goes into the new minimum;
    // otherwise the height would come out negative.
    return {Flipped({rect.min.x, rect.max.y}), Flipped({rect.max.x, rect.min.y})};
}

}  // namespace

std::optional<Vec2> ReachablePoint(const Control& control) {
    // A grid of points, since a control may be covered in part: a popup's backdrop is, in its middle.
    constexpr float kFractions[] = {0.5f, 0.25f, 0.75f, 0.02f, 0.98f};
    // Clipped first, so the points lie where the control shows: one from x -100 to 300 is first
    // tried at 150.5, the middle of 1 to 300. One wholly off the screen gets a negative size and
    // no point.
    const Rect shown = control.rect.Intersection({{1, 1}, kScreenSize - 1.f});
    if (shown.Size().x < 0 || shown.Size().y < 0) return std::nullopt;
    for (const float x : kFractions) {
        for (const float y : kFractions) {
            const Vec2 point = shown.min + shown.Size() * Vec2(x, y);
            // Hit tests take the engine's own y, while presses count from the top, hence the flip.
            if (control.object == Current<PointerRouter>().ControlAt(point)) return Flipped(point);
        }
    }
    return std::nullopt;
}

ScreenContent ReadScreen() {
    ScreenContent content{.scene = Current<Scenes>().ActiveName()};
    for (Text* text : Current<World>().FindAll<Text>()) {
        const std::optional<Rect> rect = text->VisibleRect();
        if (rect) content.texts.push_back({text->Owner().Path(), text->ShownText(), FromTopLeft(*rect)});
    }
    for (const Control& control : Current<PointerRouter>().Controls()) {
        if (!ReachablePoint(control)) continue;
        content.controls.push_back({control.object->Path(), FromTopLeft(control.rect), control.isEnabled});
    }
    return content;
}

// Points into `controls`, so the vector has to outlive the result. Null when no path holds `part`.
const ScreenContent::Control* LastWhosePathHolds(const std::vector<ScreenContent::Control>& controls,
                                                 std::string_view part) {
    const auto found = std::find_if(controls.rbegin(), controls.rend(), [part](const auto& control) {
        return control.path.find(part) != std::string::npos;
    });
    return found == controls.rend() ? nullptr : &*found;
}

void ClosePopups(const std::function<void(Vec2 point)>& press) {
    // The first way out that the screen has, and of its controls the one on top.
    constexpr std::string_view kWaysOut[] = {"/close", "/Close", "/cancel", "/Cancel", "/okButton"};
    constexpr int kDeepest = 4;
    for (int closed = 0; Modal::IsAnyOpen(); ++closed) {
        const auto controls = ReadScreen().controls;
        const ScreenContent::Control* wayOut = nullptr;
        for (const std::string_view part : kWaysOut) {
            if ((wayOut = LastWhosePathHolds(controls, part))) break;
        }
        // At most four presses are made; a popup still open after the fourth, or a screen without
        // a way out, throws.
        if (closed == kDeepest || !wayOut) throw PlayError("A popup cannot be closed");
        press(wayOut->rect.Center());
    }
}

}  // namespace brevanta::playtest
