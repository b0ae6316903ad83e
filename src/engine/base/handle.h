#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>
#include <vector>

namespace brevanta {

class Tracked;

/// What a thing shares with its handles. It outlives the thing for as long as one of them is left.
struct Lifeline {
    Tracked* target = nullptr;
    int holders = 0;
    /// The lifeline of the thing's copy, while a `Copying` that includes it is under way.
    Lifeline* twin = nullptr;

    static Lifeline* Hold(Lifeline* lifeline) {
        if (lifeline) ++lifeline->holders;
        return lifeline;
    }
    static void Release(Lifeline* lifeline);
};

/// The base of whatever can be held by a `Handle`.
class Tracked {
public:
    virtual ~Tracked();
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked();
    Tracked(const Tracked& original);

private:
    template <class T>
    friend class Handle;
    friend class Copying;

    Lifeline* lifeline_;
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& type);

/// A reference that may be kept from frame to frame: it is empty once its target has been destroyed.
/// Using an empty one is a fault, not a crash. Main thread only.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : lifeline_(target ? Lifeline::Hold(target->Tracked::lifeline_) : nullptr) {}
    Handle(T& target) : Handle(&target) {}
    Handle(const Handle& other) : lifeline_(Lifeline::Hold(other.LifelineForCopy())) {}
    Handle(Handle&& other) noexcept : lifeline_(std::exchange(other.lifeline_, nullptr)) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
        Handle(const Handle<Derived>& other)
        : Handle(other.Get()) {}
    ~Handle() {
        if (lifeline_) Lifeline::Release(lifeline_);
    }

    Handle& operator=(Handle other) noexcept {
        std::swap(lifeline_, other.lifeline_);
        return *this;
    }

    [[nodiscard]] T* Get() const { return lifeline_ ? static_cast<T*>(lifeline_->target) : nullptr; }
    T& operator*() const {
        if (!*this) ThrowEmptyHandle(typeid(T));
        return *Get();
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return lifeline_ && lifeline_->target; }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    [[nodiscard]] Lifeline* LifelineForCopy() const {
        return lifeline_ && lifeline_->twin ? lifeline_->twin : lifeline_;
    }

    Lifeline* lifeline_ = nullptr;
};

/// Copies a group of things that refer to each other. While it lives, the copy of a handle to a member of the
/// group points to that member's copy, even one that is yet to be made; other handles are copied as they are.
class Copying {
public:
    Copying() = default;
    ~Copying();
    Copying(const Copying&) = delete;
    Copying& operator=(const Copying&) = delete;

    void Include(const Tracked& original);

private:
    std::vector<Lifeline*> originals_;
};

}  // namespace brevanta
