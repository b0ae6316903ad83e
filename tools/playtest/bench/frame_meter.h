#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

namespace brevanta::playtest {

/// Runs frames as the window does, and keeps what they cost.
class FrameMeter {
public:
    /// Times are in milliseconds.
    struct Figures {
        /// The main thread's processor time up to the finished draw list, which other programs hardly
        /// disturb.
        double updateMean;
        double updateP99;
        /// The time that passed until the driver had finished drawing.
        double frameMean;
        double frameWorst;
        /// The most of any frame.
        int drawCalls;
    };

    /// The window as which the frames are drawn.
    static constexpr glm::ivec2 kWindowSize{1280, 720};

    /// Whether each frame is also handed to the driver, at `kWindowSize`.
    explicit FrameMeter(bool draws) : draws_(draws) {}

    void RunFrame(const std::function<void()>& step);
    [[nodiscard]] bool Draws() const { return draws_; }

    /// Of the frames since the last call, of which there must be one.
    Figures Take();

private:
    bool draws_;
    std::vector<double> updates_;
    std::vector<double> frames_;
    int drawCalls_ = 0;
};

/// The most memory that a process has had resident, in MiB. Process 0 is this one.
double PeakMemory(int process = 0);

/// Lets this process's peak start again from what it holds now.
void ResetPeakMemory();

}  // namespace brevanta::playtest
