#pragma once

#include <array>
#include <string>

#include "core/record/order_data.h"
#include "engine/anim/tween.h"
#include "engine/gfx/image.h"
#include "engine/text/text.h"

namespace brevanta {

/// No piece is made of more, and no more are shown.
inline constexpr int kMostMaterialsOfATask = 3;

enum class Redraw {
    /// Changes only what differs, so it is cheap enough for every change of the materials.
    InPlace,
    /// The slots spring up anew, and the material popup closes.
    Afresh,
};

/// One card of the order panel: a piece, the materials that it needs, and whether it is ready or done.
class TaskSlot : public Component {
public:
    // These clear a wait for the piece that has run out.
    void ShowDelivery(FactoryOrderTaskData& task, Redraw redraw);
    /// A claimed order keeps its place, but is not seen.
    void ShowPickup(FactoryOrderData& order, Redraw redraw);

    /// Makes the picture large while the slot's popup is open.
    void ShowSelected(bool isSelected);

    Handle<Image> image, imageBig;
    Handle<Object> highlight;
    Handle<Object> fxClaim;
    Handle<Object> finishCheck1, finishCheck2;
    /// Holds the rest.
    Handle<Object> materials;
    Handle<Object> grid;
    std::array<Handle<Image>, kMostMaterialsOfATask> materialIcons;
    Handle<Object> readyMark;
    Handle<Text> timer;
    /// Its parent is shown for a pickup order only.
    Handle<Text> coinText;

private:
    void OnDisable() override { countedTime_.clear(); }

    void ShowTask(FactoryOrderTaskData& task, Color tint);
    void ShowNeeds(const MaterialAmounts& needs);
    void ShowSize(bool isShrunk, Redraw redraw);
    Routine BuildTimer();

    // What is shown, so that a redraw looks nothing up twice.
    std::string itemId_;
    MaterialAmounts needs_{-1};
    double coin_ = -1;
    bool isShrunk_ = false;

    /// The time text that `BuildTimer` counts down to.
    std::string countedTime_;
    RoutineId countdown_;
    Tween appearance_;
};

}  // namespace brevanta
