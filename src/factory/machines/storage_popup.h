#pragma once

#include "core/record/materials.h"
#include "core/single_instance.h"
#include "engine/text/text.h"

namespace brevanta {

/// Lists the stock of every material.
class StoragePopup : public SingleInstance<StoragePopup> {
public:
    /// `ShowPopup`, with the map held still.
    void ShowStoragePopup();
    void ShowPopup();
    void RefreshPopup();
    void ClosePopup();
    [[nodiscard]] bool IsShowing() const { return popup->IsActiveInHierarchy(); }

    Handle<Object> popup;
    PerMaterial<Handle<Text>> materialTexts;
    /// Each lies over the tile of a material that the player neither makes nor has.
    PerMaterial<Handle<Object>> locks;

private:
    void OnStart() override;
};

}  // namespace brevanta
