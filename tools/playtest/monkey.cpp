/*
 * Plays at random and checks after each action that the game can still be played. `Act` draws the
 * kind of action, `Aim` and `Anywhere` choose the place, and `Noted` keeps what was chosen, so
 * that `Run` can add it to the error when something throws. The draws come from one generator, so
 * the order of calls is part of what a seed means.
 */
#include "playtest/monkey.h"

#include <deque>
#include <random>

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/widgets/pointer.h"
#include "playtest/bot/guide.h"
#include "playtest/invariants.h"
#include "tutorial/tutorial.h"
#include "ui/cameras/camera_panning.h"
#include "ui/overlay/modal.h"

namespace brevanta::playtest {
namespace {

// Counts notes, not actions: a drag between two chosen places leaves two.
constexpr std::size_t kActionsRemembered = 12;
// In seconds. A value listed twice is drawn twice as often, here and in `kKeys`; 0.0 comes up 3
// times in 9.
constexpr std::array kPauses{0.0, 0.0, 0.0, 0.05, 0.1, 0.3, 0.3, 0.6, 1.0};
constexpr std::array kWaits{1.0, 3.0, 6.0, 20.0};
constexpr std::array kAbsences{1.0, 45.0, 400.0, 700.0, 5 * 3600.0, 50 * 3600.0, -90.0, -30 * 3600.0};
constexpr std::array kKeys{Key::Escape, Key::Escape, Key::Enter, Key::Backspace};
constexpr std::array kTexts{"abc", "<b>{0}%s", "Zoë 世界", "   "};

class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed) : driver_(driver), random_(seed) {}

    void Run(int actions) {
        int done = 0;
        try {
            CheckInvariants(driver_);
            for (; done < actions; ++done) {
                Act();
                driver_.Wait(OneOf(kPauses));
                CheckInvariants(driver_);
                CheckMapIsFree();
                CheckHoleIsInView();
            }
        } catch (const PlayError& error) {
            throw PlayError(
                fmt::format("{} (action {}, after: {})", error.what(), done + 1, fmt::join(history_, "; ")));
        }
    }

private:
    void Act() {
        // The limits add up: 72 in 100 tap a control, 4 hold, 14 drag, 3 tap anywhere, 3 wait, 2
        // go away, 1 types and 1 presses a key.
        const int percent = Below(100);
        if (percent < 72) return driver_.Tap(Aim("tap"));
        if (percent < 76) return driver_.Hold(Aim("hold"), 1.5);
        if (percent < 90) {
            const std::optional<Highlight> highlight = Highlighted();
            if (highlight && highlight->dragTo && Below(2) == 0) {
                Noted("drag", "as the tutorial shows");
                return driver_.Drag(highlight->point, *highlight->dragTo);
            }
            // Drawn in a statement of its own, as C++ leaves the order of a call's arguments open,
            // and another order would play the same seed differently.
            const Vec2 from = Aim("drag");
            return driver_.Drag(from, Below(2) == 0 ? Aim("to") : Anywhere("to"));
        }
        if (percent < 93) return driver_.Tap(Anywhere("tap"));
        if (percent < 96) return driver_.Wait(Noted("wait", OneOf(kWaits)));
        if (percent < 98) return driver_.Away(Noted("away", OneOf(kAbsences)));
        if (percent < 99) return driver_.Type(Noted("type", OneOf(kTexts)));
        driver_.Key(kKeys.at(Noted("key", Below(kKeys.size()))));
    }

    /// A control in reach, disabled ones included. The dim of the tutorial covers what it points at, so its
    /// hole is aimed at as often as all the rest.
    Vec2 Aim(std::string_view verb) {
        if (const std::optional<Highlight> highlight = Highlighted();
            highlight && IsInView(*highlight) && Below(2) == 0) {
            Noted(verb, "the tutorial's hole");
            return highlight->point;
        }
        std::vector<Control> controls = Current<PointerRouter>().Controls();
        while (!controls.empty()) {
            // A control out of reach is struck from the list and another drawn, so those in reach
            // have equal chances and the loop comes to an end.
            const auto control = controls.begin() + Below(controls.size());
            if (const std::optional<Vec2> point = ReachablePoint(*control)) {
                Noted(verb, control->object->Path());
                return *point;
            }
            controls.erase(control);
        }
        return Anywhere(verb);
    }

    Vec2 Anywhere(std::string_view verb) {
        // Braces, unlike a call's parentheses, fix the order: x is drawn before y.
        const Vec2 point{Below(static_cast<std::size_t>(kScreenSize.x)),
                         Below(static_cast<std::size_t>(kScreenSize.y))};
        Noted(verb, fmt::format("{},{}", point.x, point.y));
        return point;
    }

    /// A map that stays locked with no popup open hides the far machines for good.
    void CheckMapIsFree() {
        const auto isStuck = [] {
            const Handle<CameraPanning> camera = CameraPanning::INSTANCE();
            // A missing camera, an unfinished tutorial or an open popup each excuse a locked map.
            return camera && tutorial::IsDone() && !Modal::IsAnyOpen() &&
                   (camera->_ISLOCKPANNING || !camera->_isCanPanning || !camera->IsLive());
        };
        constexpr int kMostSeconds = 10;
        for (int seconds = 0; isStuck(); ++seconds) {
            // Thrown after ten waits of a second, so a lock that is let go in that time passes.
            if (seconds == kMostSeconds) throw PlayError("The map cannot be panned, though no popup is open");
            driver_.Wait(1);
        }
    }

    static bool IsInView(const Highlight& highlight) {
        return Rect{{0, 0}, kScreenSize}.Contains(highlight.point);
    }

    /// The dim stops every other tap, so a hole off the screen is a dead end.
    void CheckHoleIsInView() {
        const auto isOff = [] {
            const std::optional<Highlight> highlight = Highlighted();
            return highlight && !IsInView(*highlight);
        };
        constexpr int kMostSeconds = 10;
        for (int seconds = 0; isOff(); ++seconds) {
            if (seconds == kMostSeconds) throw PlayError("The tutorial points at something off the screen");
            driver_.Wait(1);
        }
    }

    template <class T>
    T Noted(std::string_view verb, T detail) {
        // Noted before the driver acts, so the action that fails is the last in the history. The
        // detail comes back, so a choice can be noted inside the call that uses it.
        history_.push_back(fmt::format("{} {}", verb, detail));
        if (history_.size() > kActionsRemembered) history_.pop_front();
        return detail;
    }

    template <class T, std::size_t N>
    T OneOf(const std::array<T, N>& choices) {
        return choices[Below(N)];
    }
    // `count` must not be 0. The standard fixes the output of this generator but not that of its
    // distributions, so the plain remainder gives the same choices with any library.
    int Below(std::size_t count) { return static_cast<int>(random_() % count); }

    Driver& driver_;
    /// Its own, so that its choices leave the game's draws alone.
    std::mt19937_64 random_;
    std::deque<std::string> history_;
};

}  // namespace

void RunMonkey(Driver& driver, int actions, std::uint64_t seed) {
    Monkey(driver, seed).Run(actions);
}

}  // namespace brevanta::playtest
