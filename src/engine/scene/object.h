#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace brevanta {

/// A named node of the scene's tree, with a place and with components. Its parent owns it; all else holds a
/// `Handle<Object>`. A reference is good until the end of the frame.
class Object final : public Tracked, public Transform {
public:
    /// A new, active object at the top of the scene.
    static Object& Create(std::string name);
    Object& AddChild(std::string name);

    /// A copy of this object and all below it, as the last child of `parent` or at the top of the scene, with
    /// the same local placement. Handles within the copy point into the copy.
    Object& Clone(Object* parent) const;

    /// At the end of the frame. Until then its components get no more calls from the engine.
    void Destroy();
    void DestroyAfter(float seconds);
    /// `Destroy` has been called on this very object.
    [[nodiscard]] bool IsDoomed() const { return isDoomed_; }
    /// Moves the object to the top of the scene and lets it survive scene loads.
    void KeepAcrossScenes();

    std::string name;
    std::string tag;
    /// From 0 to 31. A camera may be told which layers to show; a new child takes its parent's.
    int layer = 0;

    [[nodiscard]] bool IsActive() const { return isActive_; }
    [[nodiscard]] bool IsActiveInHierarchy() const { return isActiveInHierarchy_; }
    void SetActive(bool active);

    /// Null at the top of the scene.
    [[nodiscard]] Object* Parent() const { return parent_->parent_ ? parent_ : nullptr; }
    [[nodiscard]] Object& Root();
    [[nodiscard]] const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
    [[nodiscard]] int ChildCount() const { return static_cast<int>(children_.size()); }
    [[nodiscard]] Object& Child(int index) const { return *children_.at(index); }
    /// By the names on the way down, "bg/Image", inactive objects included; null when there is none.
    [[nodiscard]] Object* Find(std::string_view path) const;
    /// The names from the top of the scene down to this object.
    [[nodiscard]] std::string Path() const;
    /// True also for the object itself.
    [[nodiscard]] bool IsInside(const Object& ancestor) const;

    enum class Keep { WorldPlacement, LocalPlacement };
    /// Makes the object the last child of `parent`, or of the scene when that is null.
    void SetParent(Object* parent, Keep keep = Keep::WorldPlacement);
    [[nodiscard]] int SiblingIndex() const;
    /// Under a canvas, later siblings are drawn over earlier ones. The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// The sibling indices from the top of the scene down; comparing them gives the tree order.
    [[nodiscard]] std::vector<int> PlaceInTree() const;

    /// On an active object the component is created and enabled at once, unless a `World::Build` is under
    /// way.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        if constexpr (std::is_copy_constructible_v<T>) {
            added.Component::copy_ = [](const Component& original) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(original));
            };
        }
        Attach(std::move(component));
        return added;
    }

    /// The first component that is a T, or null. T may be any interface.
    template <class T>
    [[nodiscard]] T* Get() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// The same where a missing one is a fault.
    template <class T>
    [[nodiscard]] T& Require() const {
        T* found = Get<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }
    /// The nearest T on this object or above it.
    template <class T>
    [[nodiscard]] T* GetInParents() const {
        T* found = Get<T>();
        return found || !Parent() ? found : parent_->GetInParents<T>();
    }
    /// Every T on this object and below it, in tree order, inactive objects included.
    template <class T>
    [[nodiscard]] std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        ForEachComponent([&all](Component& component) {
            if (T* found = dynamic_cast<T*>(&component)) all.push_back(found);
        });
        return all;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class World;

    explicit Object(std::string objectName) : name(std::move(objectName)) {}
    Object(const Object& original);

    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    void Attach(std::unique_ptr<Component> component);
    void IncludeIn(Copying& copying) const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Handle<Component>>& affected);
    void ForEachComponent(const std::function<void(Component&)>& visit) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::vector<std::unique_ptr<Component>> components_;
    bool isActive_ = true;
    bool isActiveInHierarchy_ = false;
    bool isKept_ = false;
    bool isDoomed_ = false;
};

}  // namespace brevanta
