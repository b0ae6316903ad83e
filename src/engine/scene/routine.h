#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>
#include <variant>

namespace brevanta {

// What a routine can wait for, as in `co_yield Seconds{0.3f};`. Every wait but `EndOfFrame` lasts at least
// until the next frame.
struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
    double count;
};
struct RealSeconds {
    double count;
};

/// Names a started routine or a delayed call. Yielding it waits until that has ended.
struct RoutineId {
    std::uint64_t value = 0;
    bool operator==(const RoutineId&) const = default;
};

using Wait = std::variant<NextFrame, EndOfFrame, Seconds, RealSeconds, RoutineId>;

/// A sequence of steps with waits between them, which does nothing until a component starts it.
///
/// Take arguments by value and keep handles, not references, across a wait. For the sake of g++ 12, yield
/// only in a statement of its own, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        template <class Reason>
        std::suspend_always yield_value(Reason reason) {
            wait = reason;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }

        Wait wait;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    /// Runs up to the next wait, or to the end. An exception ends the routine and reaches the caller.
    void Resume() { frame_.resume(); }
    [[nodiscard]] bool IsDone() const { return frame_.done(); }
    [[nodiscard]] const Wait& Waiting() const { return frame_.promise().wait; }

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

}  // namespace brevanta
