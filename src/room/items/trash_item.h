#pragma once

#include <memory>
#include <string>

#include "room/items/item.h"

namespace brevanta {

/// A kind of litter.
struct TrashType {
    enum class trashPlace { floor, wall };

    SpriteRef image;
    double spawnTime = 0;
    trashPlace place = trashPlace::floor;
};

/// A bin, which lights up while litter is dragged over it. Its object has the tag `kTag`.
class TrashBinItem : public Item {
public:
    static constexpr const char* kTag = "trashbin";

    void StartDrag() override {}
    void EndDrag() override {}

    void RunTrashBinAnimation() { GetSpriteRenderer().material = materialTouched; }
    void RunTrashBinClose() { GetSpriteRenderer().material = materialNormal; }
    void RunTrashBinIdle() {}

    std::shared_ptr<Material> materialTouched;

private:
    void OnStart() override;

    std::shared_ptr<Material> materialNormal;
};

/// A piece of litter. A tap fades it away, unless it is of the sort that is dragged.
class TrashItem : public Item, public TriggerHandler {
public:
    void OnTap() override;
    void StartDrag() override;
    void EndDrag() override;

    // Its position is kept among the preferences.
    void LoadData() override;
    void SaveData() override;
    void RemoveData() override;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Only when `endDrag` is set, and it lies in a bin that has noticed it.
    void PutTrashIntoBin();

    /// It has been tapped, and is fading.
    [[nodiscard]] bool IsClearing() const { return isClearing_; }

    int idTrashType = 0;
    int idTrashPos = 0;
    /// Which of the order's three litter tasks it is; -1 for none.
    int indexInList = -1;
    float timeToClear = 1;
    /// Goes when the litter goes.
    Handle<Object> animatorGameObj;
    /// Cleared by every drop.
    bool endDrag = false;
    bool deletedTrash = false;

private:
    Routine Clear(float inTime);
    Routine WaitForBin(Handle<TrashBinItem> bin);
    void MarkRemoved();
    [[nodiscard]] std::string PositionKey() const { return itemID + "_Position"; }

    bool isClearing_ = false;
    bool trashInBin = false;
    bool finishedAnim = false;
    Handle<TrashBinItem> trashBinItem;
    RoutineId trashBinCoroutin;
};

}  // namespace brevanta
