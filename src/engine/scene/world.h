#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace brevanta {

/// Owns every scene object, those of the scene and those kept across loads, and makes the calls of their
/// components.
class World {
public:
    World();
    ~World();

    /// Runs `build` and only then brings to life what it made, so that a component finds its fields set when
    /// it is created.
    void Build(const std::function<void()>& build);

    [[nodiscard]] const std::vector<std::unique_ptr<Object>>& Roots() const { return top_->Children(); }
    /// By the whole path from the top of the scene.
    [[nodiscard]] Object* Find(std::string_view path) const { return top_->Find(path); }
    /// The first active object with this tag.
    [[nodiscard]] Object* FindWithTag(std::string_view tag) const;
    [[nodiscard]] int ObjectCount() const;

    /// Every T on an active object, in tree order. This searches the whole tree: not for every frame.
    template <class T>
    [[nodiscard]] std::vector<T*> FindAll() const {
        std::vector<T*> all = top_->GetAllInChildren<T>();
        std::erase_if(all, [](const Component* component) { return !IsPresent(*component); });
        return all;
    }
    template <class T>
    [[nodiscard]] T* FindFirst() const {
        const std::vector<T*> all = FindAll<T>();
        return all.empty() ? nullptr : all.front();
    }

    // The steps of a frame, for the engine.
    void StartNewcomers();
    void FixedUpdate() { RunPhase(Component::kFixedUpdate, &Component::OnFixedUpdate); }
    void Update() { RunPhase(Component::kUpdate, &Component::OnUpdate); }
    void LateUpdate() { RunPhase(Component::kLateUpdate, &Component::OnLateUpdate); }
    void DestroyDoomed();
    void TellFocus(bool hasFocus);
    void TellQuit();
    /// Destroys all that is not kept across scene loads, now.
    void ClearScene();
    /// Destroys everything, now: the scene first.
    void Clear();

private:
    friend class Component;
    friend class Object;

    using Components = std::vector<Handle<Component>>;
    using Call = void (Component::*)();

    /// `parent`, or for null the hidden parent of the roots.
    Object& OrTop(Object* parent) { return parent ? *parent : *top_; }

    static bool IsPresent(const Component& component);
    static void Make(Call call, Component& component);

    /// Makes the created, enabled and disabled calls that the components' switches now ask for.
    void Reconcile(Components components);
    void Enable(Component& component);
    void RunPhase(Component::Phase phase, Call call);
    void Doom(Component& component);
    void Doom(Object& object);
    [[nodiscard]] Components TakeDoomed();
    [[nodiscard]] Components LiveComponentsKeptLast() const;

    std::unique_ptr<Object> top_;
    int openBuilds_ = 0;
    Components built_;
    Components newcomers_;
    std::array<Components, Component::kPhaseCount> phases_;
    Components doomedComponents_;
    std::vector<Handle<Object>> doomedObjects_;
};

}  // namespace brevanta
