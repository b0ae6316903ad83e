/*
 * Copies reward icons and flies them along a parabola. The flight is worked out once, in the space
 * of the icon's parent, and a tween then places the icon from its progress. The icon is destroyed
 * either on landing or by a timer set at launch.
 */
#include "ui/flying_icon.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/base/run.h"
#include "engine/gfx/canvas.h"

namespace brevanta {
namespace {

// In world units.
constexpr float kLowestArc = 0.75f;
constexpr float kHighestArc = 2;
constexpr float kLongestDelay = 0.6f;

float DrawHeight(Flight::Arc arc) {
    Random& random = Current<Random>();
    const float height = random.Float(kLowestArc, kHighestArc);
    // `Below` skips the draw for the side, so the two arcs use up different amounts of the random
    // sequence.
    return arc == Flight::Arc::Below || random.Int(0, 10) % 2 == 0 ? -height : height;
}

/// The length of a world unit in the positions of `object`.
float UnitOf(const Object& object) {
    Canvas* canvas = object.GetInParents<Canvas>();
    return canvas && canvas->RootCanvas().mode == Canvas::Mode::Overlay ? kPixelsPerUnit : 1;
}

}  // namespace

Object& CopyIcon(const Object& original, Object& parent, Vec2 position) {
    Object& icon = original.Clone(&parent);
    // One anchor point, set before the size, keeps the copy's size from depending on its new
    // parent.
    icon.SetAnchor({0.5f, 0.5f});
    icon.SetSize(original.Size());
    icon.SetPosition(position);
    // The original may be an inactive template.
    icon.SetActive(true);
    return icon;
}

Tween FlyIcon(Object& icon, Vec2 target, Flight flight) {
    const float height = DrawHeight(flight.arc) * UnitOf(icon);
    const float delay = flight.isDelayed ? Current<Random>().Float(0, kLongestDelay) : 0;
    const Vec2 worldWay = target - icon.Position();
    // A way of (1, 3) is steeper than 45 degrees, so it bows along x; (3, 1) bows along y.
    const bool isSideways = flight.bowsSideways && std::abs(worldWay.x) < std::abs(worldWay.y);

    const Affine toParent = icon.Parent() ? icon.Parent()->ToWorld().Inverse() : Affine{};
    const Vec2 start = icon.LocalPosition();
    const Vec2 way = toParent.Direction(worldWay);
    const Vec2 bow = toParent.Direction(isSideways ? Vec2{height, 0} : Vec2{0, height});
    const auto place = [&icon, start, way, bow](double progress) {
        const auto t = static_cast<float>(progress);
        // The factor 4t(1 - t) is 0 at both ends and 1 halfway, so the bow reaches its full height
        // at t = 0.5 and the icon ends exactly on the target.
        icon.SetLocalPosition(start + way * t + bow * (4 * t * (1 - t)));
    };

    const bool lingers = flight.lifetime > Flight::kSeconds;
    // The timer starts now, so it includes the delay: with a delay of 0.4 and a lifetime of 1.5 it
    // ends after 1.9 s, half a second after landing.
    if (lingers) icon.DestroyAfter(delay + flight.lifetime);
    return Tween::Number(icon, 0, 1, Flight::kSeconds, place)
        .SetDelay(delay)
        .OnComplete([&icon, lingers, onLanding = std::move(flight.onLanding)] {
            if (!lingers) icon.Destroy();
            // Runs after `Destroy` when the icon does not linger, so the action should not count
            // on the icon.
            if (onLanding) onLanding();
        });
}

}  // namespace brevanta
