#pragma once

#include <optional>
#include <string_view>

#include "playtest/driver.h"

namespace brevanta {
class Object;
}

namespace brevanta::playtest {

/// The bot's only way to act. It finds controls, pans the map to those out of reach, keeps to a person's pace
/// and checks the invariants after every action.
///
/// A control is named by the end of its path. One that is missing, disabled or covered is no error, since
/// anything may pop up at any time: the operation then does nothing and returns false.
class Hand {
public:
    /// From the start of one action to the start of the next.
    static constexpr double kLeastInterval = 1.0 / 3;
    /// Long enough for a popup to open or close.
    static constexpr double kGlance = 0.5;

    explicit Hand(Driver& driver) : driver_(driver) {}

    /// The first active object whose path ends so, or null.
    [[nodiscard]] static Object* Find(std::string_view pathEnd);
    /// Where to press such a control, from the top left.
    [[nodiscard]] static std::optional<Vec2> Reach(std::string_view pathEnd);

    bool Tap(std::string_view pathEnd, double secondsAfter = kGlance);
    /// For what stands on the factory's map.
    bool PanAndTap(std::string_view pathEnd, double secondsAfter = kGlance);
    bool Hold(std::string_view pathEnd, double seconds);
    bool Drag(std::string_view pathEnd, Vec2 to);

    void TapAt(Vec2 point) { HoldAt(point, 0); }
    void HoldAt(Vec2 point, double seconds);
    void DragAt(Vec2 from, Vec2 to);
    void Wait(double seconds) { driver_.Wait(seconds); }
    void Away(double seconds);

    /// Since the launch, without the time away.
    [[nodiscard]] static double PlaySeconds();
    [[nodiscard]] double AwaySeconds() const { return awaySeconds_; }

private:
    void PanTowards(const Object& object);
    void KeepPace();

    Driver& driver_;
    double lastAction_ = -kLeastInterval;
    double awaySeconds_ = 0;
};

}  // namespace brevanta::playtest
