#pragma once

#include "engine/base/handle.h"
#include "engine/base/run.h"
#include "engine/scene/object.h"

namespace brevanta {

/// Where a run remembers its one T.
template <class T>
struct InstanceSlot {
    static Handle<T>& OfRun() { return Current<InstanceSlot>().instance; }

    Handle<T> instance;
};

enum class Lifespan { Scene, Run };

/// The base of a component of which there is one at a time: `class Shop : public SingleInstance<Shop>`. The
/// first to be created is the instance, and with `Lifespan::Run` survives scene loads. A later copy destroys
/// its object and gets no call at all.
template <class T, Lifespan kLifespan = Lifespan::Scene>
class SingleInstance : public Component {
public:
    /// Empty before the instance is created and after it is destroyed.
    [[nodiscard]] static Handle<T> Instance() { return InstanceSlot<T>::OfRun(); }

private:
    // These take the place of `OnCreate` and `OnDestroy`.
    virtual void OnInstanceCreate() {}
    virtual void OnInstanceDestroy() {}

    void OnCreate() final {
        Handle<T>& instance = InstanceSlot<T>::OfRun();
        if (!instance) instance = static_cast<T*>(this);
        if (!IsInstance()) return Owner().Destroy();
        if (kLifespan == Lifespan::Run) Owner().KeepAcrossScenes();
        OnInstanceCreate();
    }

    void OnDestroy() final {
        if (IsInstance()) OnInstanceDestroy();
    }

    [[nodiscard]] bool IsInstance() const { return InstanceSlot<T>::OfRun().Get() == this; }
};

}  // namespace brevanta
