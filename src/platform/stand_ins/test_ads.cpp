/*
 * Plays pretend advertisements by counting down real time in posted tasks. Both slots share one
 * `playing_`, so while either format plays neither is ready. Events are raised from posted tasks,
 * so callers hear the outcome after their own call has returned.
 */
#include "platform/stand_ins/test_ads.h"

#include <utility>

#include "engine/base/clock.h"
#include "engine/base/run.h"
#include "engine/base/tasks.h"

namespace brevanta {
namespace {

constexpr int kNothingToShow = 204;
constexpr int kCannotDisplay = 500;

template <class... Args>
void RaiseLater(const Event<Args...>& event, Args... args) {
    // The event is held by reference and must outlive the task; the arguments are copied.
    Current<Tasks>().Post([&event, args...] { event.Raise(args...); });
}

}  // namespace

void TestAds::Slot::Load() {
    if (service_.mode == ServiceMode::Unavailable) return RaiseLater(loadFailed, kNothingToShow);
    Current<Tasks>().Post([this] {
        isLoaded_ = true;
        loaded.Raise();
    });
}

void TestAds::Slot::Show() {
    const bool canPlay = IsReady() && service_.mode == ServiceMode::Working;
    // Cleared only after `IsReady` has read it. A refused showing also uses up the load.
    isLoaded_ = false;
    if (!canPlay) return RaiseLater(displayFailed, kCannotDisplay);
    RaiseLater(displayed);
    service_.Play(format_);
}

void TestAds::Initialize(std::string_view /*key*/) {
    RaiseLater(initialized);
}

AdUnit& TestAds::Unit(AdFormat format, std::string_view /*unitId*/) {
    return SlotOf(format);
}

void TestAds::Click() {
    if (playing_) RaiseLater(SlotOf(playing_->format).clicked);
}

void TestAds::Close() {
    if (playing_) RaiseLater(SlotOf(playing_->format).hidden);
    playing_.reset();
}

AdUnit& TestAds::SlotOf(AdFormat format) {
    return format == AdFormat::Rewarded ? rewarded_ : interstitial_;
}

void TestAds::Play(AdFormat format) {
    playing_ = Advertisement{format};
    TickNextFrame();
}

void TestAds::TickNextFrame() {
    // Keeps a single countdown going when one advertisement closes and another starts before the
    // pending tick; two would count twice as fast.
    if (std::exchange(isTicking_, true)) return;
    Current<Tasks>().Post([this] {
        isTicking_ = false;
        if (!playing_) return;
        playing_->secondsLeft -= Current<Clock>().RealDelta();
        if (playing_->secondsLeft > 0) return TickNextFrame();
        // Only a full countdown gets here: with ticks of 0.5 seconds, the eighth brings 4 to 0.
        if (playing_->format == AdFormat::Rewarded) RaiseLater(rewarded_.rewardReceived);
        Close();
    });
}

}  // namespace brevanta
