/*
 * Cycles copies of template objects between an idle and an active list. CreateNewObjectInPool
 * hands out an idle copy or makes one; deactivating it later runs HelpPoolObject::OnDisable, whose
 * event reaches InActiveObject, and that moves it back. _mainPool stores indices into
 * _poolObjects, so the order of that vector must not change after PrepareListPoolObject.
 */
#include "ui/pool/pooling_system.h"

#include "engine/base/log.h"

namespace brevanta {

void HelpPoolObject::SetInActiveMode() {
    // Until the flag is set a deactivation raises nothing, as with the one PopulatePoolObject
    // performs on copies it has just made.
    CallAfter(Seconds{_inActiveTime}, [this] { _disableMode = true; });
}

void HelpPoolObject::OnDisable() {
    // A copy that is being destroyed is disabled too, and must not be handed out again.
    if (_disableMode && !Owner().IsActive()) InActive.Raise(Owner());
}

Object* PoolingSystem::CreateNewObjectInPool(PoolID type) {
    PoolObject* pool = Prepared(type);
    if (!pool) return nullptr;
    std::vector<Handle<Object>>& idle = pool->_inActiveList;
    const bool reuses = !idle.empty() && idle.front();
    Object& copy = reuses ? *idle.front() : MakeCopy(*pool);
    if (reuses) idle.erase(idle.begin());

    // Drops the entries of copies that were destroyed while in use, since those never came back
    // through InActiveObject.
    std::erase(pool->_activeList, nullptr);
    pool->_activeList.emplace_back(copy);
    copy.SetActive(true);
    // A reused copy still lies where its last use ended.
    copy.SetPosition(pool->original->Position());
    return &copy;
}

// Gives the pool's own list, not a snapshot. Handing out or returning a copy changes it, so a loop
// that deactivates copies should run over a duplicate.
const std::vector<Handle<Object>>* PoolingSystem::GetListActiveObject(PoolID type) {
    const PoolObject* pool = Prepared(type);
    return pool ? &pool->_activeList : nullptr;
}

std::vector<PoolID> PoolingSystem::GetListType() const {
    std::vector<PoolID> types;
    for (const auto& entry : _mainPool) types.push_back(entry.first);
    Log::Info("sad : {}", types.size());
    return types;
}

void PoolingSystem::InActiveObject(Object& go) {
    PoolObject* pool = Prepared(go.Require<HelpPoolObject>().Type);
    // Only a copy found in the active list goes back, so returning the same one twice does not
    // enter it twice as idle.
    if (pool && std::erase(pool->_activeList, &go) > 0) pool->_inActiveList.emplace_back(go);
}

HelpPoolObject& PoolingSystem::AddHelperPool(Object& go) {
    HelpPoolObject& helper = go.Add<HelpPoolObject>();
    helper.InActive.Add(*this, [this](Object& copy) { InActiveObject(copy); });
    return helper;
}

PoolObject* PoolingSystem::PopulatePoolObject(PoolObject& pool) {
    if (pool.ID == PoolID::None) {
        Log::Warning("No ID");
        return nullptr;
    }
    if (!pool.original) {
        Log::Warning("Pool {} has no template", static_cast<int>(pool.ID));
        return nullptr;
    }
    pool._activeList.clear();
    pool._inActiveList.clear();
    for (int i = 0; i < pool._startValue; ++i) {
        pool._inActiveList.emplace_back(MakeCopy(pool))->SetActive(false);
    }
    return &pool;
}

void PoolingSystem::PrepareListPoolObject() {
    _mainPool.clear();
    if (_poolObjects.empty()) Log::Warning("No Pool Object");
    for (std::size_t i = 0; i < _poolObjects.size(); ++i) {
        // The entry is made before the copies are. A kind whose setup fails therefore keeps an
        // empty index, is still named by GetListType, and blocks a later entry with the same ID.
        const auto [entry, isNew] = _mainPool.try_emplace(_poolObjects[i].ID);
        if (!isNew) {
            Log::Warning("Pool {} is listed twice", static_cast<int>(entry->first));
        } else if (PopulatePoolObject(_poolObjects[i])) {
            entry->second = i;
        }
    }
}

PoolObject* PoolingSystem::Prepared(PoolID type) {
    const auto entry = _mainPool.find(type);
    if (entry != _mainPool.end() && entry->second) return &_poolObjects[*entry->second];
    Log::Warning("No pool object was created");
    return nullptr;
}

Object& PoolingSystem::MakeCopy(const PoolObject& pool) {
    Object& copy = pool.original->Clone(nullptr);
    copy.SetPosition(pool.original->Position());
    copy.SetRotation(0);
    copy.SetParent(&Owner());
    // InActiveObject finds the pool by this type when the copy comes back.
    AddHelperPool(copy).Type = pool.ID;
    return copy;
}

}  // namespace brevanta
