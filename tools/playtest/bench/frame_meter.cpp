/*
 * Measures frames one by one and sums them up on request. RunFrame appends one update time and one
 * frame time per frame, and Take reduces them to figures and starts over with the same drawing
 * mode. The memory functions read and reset the peak that Linux keeps under /proc.
 */
#include "playtest/bench/frame_meter.h"

#include <malloc.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <numeric>

#include <fmt/core.h>

#include "engine/base/run.h"
#include "engine/gfx/gl/device.h"
#include "engine/gfx/renderer.h"

namespace brevanta::playtest {
namespace {

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double Mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

}  // namespace

void FrameMeter::RunFrame(const std::function<void()>& step) {
    Renderer& renderer = Current<Renderer>();
    const double updateBegan = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
    step();
    // Inside the timed span, because building the draw list belongs to the update.
    renderer.Prepare();
    updates_.push_back(Milliseconds(CLOCK_THREAD_CPUTIME_ID) - updateBegan);

    // The update counts by its processor time: on the virtual clock it also waits for saves to be written.
    const double drawingBegan = Milliseconds(CLOCK_MONOTONIC);
    if (draws_) {
        renderer.Present(kWindowSize.x, kWindowSize.y);
        // Without waiting here, the time would cover only handing the commands over, not the
        // drawing itself.
        Current<GlDevice>().Finish();
    }
    // Adds processor time for the update to elapsed time for the drawing. When nothing is drawn,
    // the second part is close to zero.
    frames_.push_back(updates_.back() + Milliseconds(CLOCK_MONOTONIC) - drawingBegan);
    drawCalls_ = std::max(drawCalls_, renderer.DrawCalls());
}

FrameMeter::Figures FrameMeter::Take() {
    std::ranges::sort(updates_);
    // Needs the sorted order from above. With 200 frames the index is 198, the second slowest; for
    // one frame it is 0.
    const Figures figures{Mean(updates_), updates_.at(updates_.size() * 99 / 100), Mean(frames_),
                          std::ranges::max(frames_), drawCalls_};
    *this = FrameMeter(draws_);
    return figures;
}

double PeakMemory(int process) {
    std::ifstream status(process == 0 ? "/proc/self/status" : fmt::format("/proc/{}/status", process));
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        // The kernel gives this value in kibibytes. If the entry or the file cannot be read, the
        // result is 0.
        if (word == "VmHWM:") status >> kibibytes;
    }
    return kibibytes / 1024;
}

void ResetPeakMemory() {
    constexpr int kResetPeak = 5;
    // Free heap pages go back to the system first, or they would count towards the new peak.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << kResetPeak;
}

}  // namespace brevanta::playtest
