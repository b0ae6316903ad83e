#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace brevanta {

/// Everything of which one run of the game has exactly one: the clock, the scenes, an outside service.
/// They end with the run, latest first, so a process can hold many runs one after the other.
/// Main thread only.
class Run {
public:
    Run();
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    /// Hands the run its T, once, before anything asks for it.
    template <class T>
    static T& Provide(std::unique_ptr<T> instance) {
        Admit(typeid(T), instance_<T> != nullptr, [] {
            delete instance_<T>;
            instance_<T> = nullptr;
        });
        instance_<T> = instance.release();
        return *instance_<T>;
    }

    /// The run's T if it has one by now; null otherwise, and outside a run.
    template <class T>
    static T* Find() {
        return instance_<T>;
    }

    template <class T>
    friend T& Current();

private:
    using Ending = void (*)();

    static void Admit(const std::type_info& type, bool isTaken, Ending ending);
    [[noreturn]] static void ThrowMissing(const std::type_info& type);

    template <class T>
    static inline T* instance_ = nullptr;

    std::vector<Ending> endings_;
};

/// The run's T: the one that was provided, or else a default one, made on first use.
template <class T>
T& Current() {
    if (Run::instance_<T>) [[likely]]
        return *Run::instance_<T>;
    if constexpr (std::is_default_constructible_v<T>) {
        return Run::Provide(std::make_unique<T>());
    } else {
        Run::ThrowMissing(typeid(T));
    }
}

}  // namespace brevanta
