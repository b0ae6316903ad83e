#pragma once

#include <array>
#include <functional>

#include "engine/anim/particles.h"
#include "engine/widgets/button.h"
#include "orders/task_slot.h"

namespace brevanta {

/// Where a piece of the delivery order is made: the player drags its materials onto the machine, and the grey
/// piece takes on its colours. Taking the materials is left to the caller.
class CraftDecorPopup : public Component {
public:
    struct Ingredient {
        /// Null for an empty place.
        SpriteRef icon;
        double amount = 0;
    };
    using Ingredients = std::array<Ingredient, kMostMaterialsOfATask>;

    /// `callback` runs once, when the machine has finished.
    void ShowPopup(const Ingredients& ingredients, SpriteRef decorSprite, int time,
                   std::function<void()> callback);
    void ClosePopup();
    void CloseIfShowing();
    [[nodiscard]] bool IsShowing() const { return Owner().IsActiveInHierarchy(); }

    /// The materials have been dropped on the machine.
    void FinishCraft();
    void PutMaterialsBack();

    Routine CloseAfter(float seconds);
    /// Counts down in `decorTimerText`.
    Routine CountDown(int seconds);

    /// Each icon's parent is its slot.
    std::array<Handle<Image>, kMostMaterialsOfATask> materials;
    std::array<Handle<Text>, kMostMaterialsOfATask> materialTexts;
    Handle<Image> decorImage;
    Handle<Text> nameText;
    /// The point that the materials are dropped on.
    Handle<Object> craftMachine;
    /// The machine at rest and at work.
    Handle<Object> idleAnim, craftingAnim;
    Handle<Particles> craftingFx;
    Handle<Object> finishFx;
    Handle<Button> closeButton, completeButton;
    Handle<Object> fxDecorImage;
    Handle<Text> decorTimerText;
    Handle<Object> dragHand;
    /// The one is shown until the drop, and the other from then on.
    Handle<Object> instructions, onlooker;

    bool IsMaterialDrag = false;
    bool IsCompleted = false;

private:
    void ShowWorking(bool isWorking);
    void ShowFinished(bool isFinished);
    void StartHandHint();
    void StopHandHint();

    std::function<void()> callbackAction;
    Tween crafting_;
    Tween handHint_;
};

}  // namespace brevanta
