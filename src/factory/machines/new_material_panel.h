#pragma once

#include "core/record/materials.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"

namespace brevanta {

/// Presents the material of a machine that has just been bought.
class NewMaterialPanel : public Component {
public:
    /// Wood gets no panel.
    void ShowNewMaterialUnlockPopup(int materialID);
    void CloseNewMaterialUnlockPopup();

    PerMaterial<Handle<Object>> materials;
    Handle<Text> text;
};

}  // namespace brevanta
