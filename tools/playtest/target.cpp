/*
 * Turns a target into an engine point, measured from the lower left, or throws `PlayError` saying
 * why it cannot. A path is looked up in the current world, narrowed to one active object and
 * replaced by its centre; a pixel position is only flipped. Both then pass the same bounds check.
 * A press on a named object must also get past whatever the pointer router finds at that point.
 */
#include "playtest/target.h"

#include <vector>

#include <fmt/format.h>

#include "engine/gfx/canvas.h"
#include "engine/scene/world.h"
#include "engine/widgets/pointer.h"
#include "playtest/play_error.h"
#include "playtest/screen.h"

namespace brevanta::playtest {
namespace {

using Objects = std::vector<const Object*>;

void CollectMatches(const std::vector<std::unique_ptr<Object>>& objects, const std::string& ending,
                    Objects& matches) {
    for (const auto& object : objects) {
        // The leading slash on both sides makes names match whole: "/Result" fits
        // "Machine1/Result" and a root "Result", but not "OldResult". The name test comes first,
        // so that a full path is built only for likely objects.
        if (ending.ends_with(object->name) && ('/' + object->Path()).ends_with(ending))
            matches.push_back(object.get());
        CollectMatches(object->Children(), ending, matches);
    }
}

std::string ListOf(const Objects& objects) {
    constexpr std::size_t kMostListed = 5;
    std::vector<std::string> paths;
    for (const Object* object : objects) {
        // Six objects give five paths followed by ", ...".
        if (paths.size() < kMostListed) paths.push_back(object->Path());
    }
    return fmt::format("{}{}", fmt::join(paths, ", "), objects.size() > kMostListed ? ", ..." : "");
}

const Object& FindOne(const std::string& pathEnd) {
    Objects matches;
    CollectMatches(Current<World>().Roots(), '/' + pathEnd, matches);
    if (matches.empty()) throw PlayError(fmt::format("No object's path ends in '{}'", pathEnd));

    // The full list is kept, so that the error can name the inactive matches.
    Objects active = matches;
    std::erase_if(active, [](const Object* object) { return !object->IsActiveInHierarchy(); });
    if (active.empty()) throw PlayError(fmt::format("'{}' is not active: {}", pathEnd, ListOf(matches)));
    if (active.size() > 1) throw PlayError(fmt::format("'{}' is ambiguous: {}", pathEnd, ListOf(active)));
    return *active.front();
}

/// A control's rectangle is its collider's, when it has one.
Vec2 CenterOf(const Object& object) {
    for (const Control& control : Current<PointerRouter>().Controls()) {
        if (control.object == &object) return control.rect.Center();
    }
    return ScreenRect(object).Center();
}

Vec2 CheckedOnScreen(Vec2 point, std::string_view what) {
    const Vec2 shown = Flipped(point);
    // Tested from the top left, so a given y of 0, which is the full height in the engine, still
    // counts as on the screen and is then pulled down by half a pixel.
    if (!Rect{{0, 0}, kScreenSize}.Contains(shown)) {
        throw PlayError(fmt::format("{} is off the screen, at {:.0f},{:.0f}", what, shown.x, shown.y));
    }
    // The top row of pixels begins on the engine's upper edge, which its rectangles leave out.
    return glm::min(point, kScreenSize - 0.5f);
}

void CheckUncovered(const Object& object, Vec2 point) {
    const PointerRouter& router = Current<PointerRouter>();
    const Object* hit = router.HitAt(point);
    if (hit && hit->IsInside(object)) return;
    // A label is pressed through the button that it belongs to.
    const Object* control = router.ControlAt(point);
    if (control && object.IsInside(*control)) return;
    if (!hit) throw PlayError(fmt::format("Nothing takes the pointer at the centre of {}", object.Path()));
    // A hit on something that the object itself lies inside is let through.
    if (!object.IsInside(*hit))
        throw PlayError(fmt::format("{} is covered by {}", object.Path(), hit->Path()));
}

}  // namespace

Vec2 PointOf(const Target& target) {
    if (const Vec2* point = std::get_if<Vec2>(&target)) return CheckedOnScreen(Flipped(*point), "The point");
    const Object& object = FindOne(std::get<std::string>(target));
    return CheckedOnScreen(CenterOf(object), object.Path());
}

Vec2 PointToPress(const Target& target) {
    const Vec2 point = PointOf(target);
    // A bare point names no object, so nothing is checked for cover.
    if (const auto* pathEnd = std::get_if<std::string>(&target)) CheckUncovered(FindOne(*pathEnd), point);
    return point;
}

}  // namespace brevanta::playtest
