#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/single_instance.h"
#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

// Single instances that are looked for, or made, when they are first asked for. Main thread only.

namespace brevanta {

/// A new T on an object of its own that survives scene loads.
template <class T>
T& CreateKept(std::string name) {
    Object& object = Object::Create(std::move(name));
    object.KeepAcrossScenes();
    return object.Add<T>();
}

/// A T that lasts for the run and is made on first use unless a scene has one. A later copy removes itself.
template <class T>
class MySingleton : public SingleInstance<T, Lifespan::Run> {
public:
    /// Never empty.
    static Handle<T> Instance() {
        Handle<T>& instance = InstanceSlot<T>::OfRun();
        if (!instance) instance = Current<World>().FindFirst<T>();
        if (!instance) instance = CreateKept<T>(TypeName(typeid(T)));
        return instance;
    }

    [[nodiscard]] static bool IsActive() { return static_cast<bool>(InstanceSlot<T>::OfRun()); }
};

/// The T of the loaded scene, if it has one.
template <class T>
class SimpleSingleton : public Component {
public:
    [[nodiscard]] static Handle<T> Instance() {
        Handle<T>& instance = InstanceSlot<T>::OfRun();
        if (!instance) instance = Current<World>().FindFirst<T>();
        return instance;
    }
};

/// A T that is found or made on first use, but never again once a T has been destroyed: what is torn down at
/// the end of a run cannot bring it back.
template <class T>
class Singleton : public Component {
public:
    static Handle<T> Instance() {
        if (Current<State>().applicationIsQuitting) {
            Log::Warning(
                "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - "
                "returning null.",
                TypeName(typeid(T)));
            return nullptr;
        }
        Handle<T>& instance = InstanceSlot<T>::OfRun();
        if (!instance) instance = FindOrCreate();
        return instance;
    }

private:
    struct State {
        bool applicationIsQuitting = false;
    };

    /// Takes the place of `OnDestroy`.
    virtual void OnInstanceDestroy() {}

    void OnDestroy() final {
        Current<State>().applicationIsQuitting = true;
        OnInstanceDestroy();
    }

    static T& FindOrCreate() {
        const std::vector<T*> found = Current<World>().FindAll<T>();
        if (found.empty()) {
            const std::string type = TypeName(typeid(T));
            T& created = CreateKept<T>("(singleton) " + type);
            Log::Info("[Singleton] An instance of {} is needed, so '{}' was created.", type,
                      created.Owner().name);
            return created;
        }
        if (found.size() > 1) {
            Log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopening the scene might fix it.");
        } else {
            Log::Info("[Singleton] Using instance already created: {}", found.front()->Owner().name);
        }
        return *found.front();
    }
};

}  // namespace brevanta
