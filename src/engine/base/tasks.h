#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace brevanta {

/// Work off the main thread, and the way back to it. All that was started is finished before the run ends.
class Tasks {
public:
    using Job = std::function<void()>;

    Tasks();
    ~Tasks();

    /// Runs `job` in the background. The jobs of one lane run one after the other, in order. A job must not
    /// touch the scene, hold a handle or call `Current`.
    void Start(std::string_view lane, Job job);

    /// Runs `job` on the main thread at the start of a coming frame. Any thread may call this.
    void Post(Job job);

    void RunPosted();
    void WaitUntilIdle();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace brevanta
