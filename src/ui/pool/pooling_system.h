#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/singletons.h"
#include "engine/base/event.h"

namespace brevanta {

enum class PoolID { MeleeSplashEffect, MeleeHitEffect, None };

/// One kind of pooled object, and its copies.
struct PoolObject {
    PoolID ID = PoolID::None;
    /// What is copied.
    Handle<Object> original{};
    /// How many copies are made in advance.
    int _startValue = 0;
    std::vector<Handle<Object>> _activeList{};
    /// Oldest first.
    std::vector<Handle<Object>> _inActiveList{};
};

/// On every copy of a pool: tells when the copy has been deactivated.
class HelpPoolObject : public Component {
public:
    using OnInActive = Event<Object&>::Action;

    /// Arms the report, `_inActiveTime` from now, whether or not the copy is still active then.
    void SetInActiveMode();

    PoolID Type = PoolID::None;
    float _inActiveTime = 0.1f;
    Event<Object&> InActive;

private:
    void OnStart() override { SetInActiveMode(); }
    void OnDisable() override;

    bool _disableMode = false;
};

/// Hands out copies of short-lived objects. Deactivating a copy gives it back.
class PoolingSystem : public Singleton<PoolingSystem> {
public:
    // These two log, and give null, for a kind that is not prepared.
    Object* CreateNewObjectInPool(PoolID type);
    const std::vector<Handle<Object>>* GetListActiveObject(PoolID type);
    [[nodiscard]] std::vector<PoolID> GetListType() const;

    /// Takes a copy back.
    void InActiveObject(Object& go);
    HelpPoolObject& AddHelperPool(Object& go);
    /// Makes the first copies of a kind. Null for one that is set up wrongly.
    PoolObject* PopulatePoolObject(PoolObject& pool);
    void PrepareListPoolObject();

    /// Each kind once. Set before the pool is created.
    std::vector<PoolObject> _poolObjects;

private:
    void OnCreate() override { PrepareListPoolObject(); }

    PoolObject* Prepared(PoolID type);
    Object& MakeCopy(const PoolObject& pool);

    /// Where each kind is in `_poolObjects`; nothing for one whose preparation failed.
    std::map<PoolID, std::optional<std::size_t>> _mainPool;
};

}  // namespace brevanta
