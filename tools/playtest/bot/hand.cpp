/*
 * Turns the names of controls into presses and drags by the driver. Tap goes through Hold, which
 * asks Reach for a free point and passes it to HoldAt; Drag does the same with DragAt. HoldAt and
 * DragAt keep the pace, note the time, act and then check the invariants. PanAndTap alternates
 * failed taps with drags of the map.
 */
#include "playtest/bot/hand.h"

#include "engine/base/clock.h"
#include "engine/gfx/canvas.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/pointer.h"
#include "playtest/invariants.h"
#include "ui/overlay/modal.h"

namespace brevanta::playtest {
namespace {

/// The part of the screen that the interface leaves to the map.
constexpr Rect kOpenGround{{300, 260}, {1740, 880}};
constexpr int kMostPans = 3;

// Matches from the object upwards. For "Machine3/Signs/upgradeButton" the object must be named
// upgradeButton, its parent Signs and the next parent Machine3. The slash test keeps an object
// named "Button" from matching "okButton".
bool HasPathEnd(const Object& object, std::string_view pathEnd) {
    if (!pathEnd.ends_with(object.name)) return false;
    pathEnd.remove_suffix(object.name.size());
    if (pathEnd.empty()) return true;
    return pathEnd.ends_with('/') && object.Parent() &&
           HasPathEnd(*object.Parent(), pathEnd.substr(0, pathEnd.size() - 1));
}

Object* FindAmong(const std::vector<std::unique_ptr<Object>>& objects, std::string_view pathEnd) {
    for (const auto& object : objects) {
        // An inactive object hides its whole subtree from the search, even children that are
        // active themselves.
        if (!object->IsActive()) continue;
        if (HasPathEnd(*object, pathEnd)) return object.get();
        if (Object* found = FindAmong(object->Children(), pathEnd)) return found;
    }
    return nullptr;
}

/// A point with nothing on it, as far back as can be for a drag along `way`.
std::optional<Vec2> BareGround(Vec2 way) {
    constexpr int kSteps = 8;
    const Vec2 first{way.x > 0 ? kOpenGround.min.x : kOpenGround.max.x,
                     way.y > 0 ? kOpenGround.min.y : kOpenGround.max.y};
    const Vec2 across = 2.f * (kOpenGround.Center() - first);
    // Walks outwards from the starting corner, so the first bare point leaves the drag much room.
    // For a way to positive x and y the corner is (300, 260) and the steps are 180 and 77.5. As x
    // and y steps add up to at most 8, only the half nearest the corner is probed.
    for (int diagonal = 0; diagonal <= kSteps; ++diagonal) {
        for (int x = 0; x <= diagonal; ++x) {
            const Vec2 point = first + across * Vec2(x, diagonal - x) / float{kSteps};
            if (!Current<PointerRouter>().HitAt(point)) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

Object* Hand::Find(std::string_view pathEnd) {
    return FindAmong(Current<World>().Roots(), pathEnd);
}

std::optional<Vec2> Hand::Reach(std::string_view pathEnd) {
    Object* first = Find(pathEnd);
    if (!first) return std::nullopt;
    // Listing every control is slow, and most of the time the first match is a plain button.
    if (const Button* button = first->Get<Button>(); button && button->IsInteractable()) {
        if (const std::optional<Vec2> point = ReachablePoint({first, ScreenRect(*first)})) return point;
    }
    // Objects can share a name and the first may be covered, so the enabled matches are tried
    // until one has a free point.
    for (const Control& control : Current<PointerRouter>().Controls()) {
        if (!control.isEnabled || !HasPathEnd(*control.object, pathEnd)) continue;
        if (const std::optional<Vec2> point = ReachablePoint(control)) return point;
    }
    return std::nullopt;
}

bool Hand::Tap(std::string_view pathEnd, double secondsAfter) {
    if (!Hold(pathEnd, 0)) return false;
    Wait(secondsAfter);
    return true;
}

bool Hand::PanAndTap(std::string_view pathEnd, double secondsAfter) {
    // With three pans allowed, a control gets at most four taps.
    for (int pans = 0; !Tap(pathEnd, secondsAfter); ++pans) {
        const Object* object = Find(pathEnd);
        if (!object || pans == kMostPans || Modal::IsAnyOpen()) return false;
        PanTowards(*object);
    }
    return true;
}

bool Hand::Hold(std::string_view pathEnd, double seconds) {
    // Checked before the pace is kept, so a missing control costs no time. Reach comes after the
    // wait, since the screen may have changed meanwhile.
    if (!Find(pathEnd)) return false;
    KeepPace();
    const std::optional<Vec2> point = Reach(pathEnd);
    if (point) HoldAt(*point, seconds);
    return point.has_value();
}

bool Hand::Drag(std::string_view pathEnd, Vec2 to) {
    KeepPace();
    const std::optional<Vec2> point = Reach(pathEnd);
    if (point) DragAt(*point, to);
    return point.has_value();
}

void Hand::HoldAt(Vec2 point, double seconds) {
    KeepPace();
    // Noted before the driver acts, so the length of a hold counts towards the interval.
    lastAction_ = PlaySeconds();
    driver_.Hold(point, seconds);
    CheckInvariants(driver_);
}

void Hand::DragAt(Vec2 from, Vec2 to) {
    KeepPace();
    lastAction_ = PlaySeconds();
    driver_.Drag(from, to);
    CheckInvariants(driver_);
}

void Hand::Away(double seconds) {
    driver_.Away(seconds);
    awaySeconds_ += seconds;
    CheckInvariants(driver_);
}

double Hand::PlaySeconds() {
    return Current<Clock>().RealTime();
}

void Hand::PanTowards(const Object& object) {
    // An object centred at (2000, 570) gives a way of (-980, 0), so a drag from x = 1740 ends at
    // 760. The end is clamped to the screen, so a distant object can take several pans.
    const Vec2 way = kOpenGround.Center() - ScreenRect(object).Center();
    if (const std::optional<Vec2> from = BareGround(way)) {
        DragAt(Flipped(*from), Flipped(glm::clamp(*from + way, Vec2{1, 1}, kScreenSize - 1.f)));
    }
    Wait(kGlance);
}

void Hand::KeepPace() {
    Wait(lastAction_ + kLeastInterval - PlaySeconds());
}

}  // namespace brevanta::playtest
