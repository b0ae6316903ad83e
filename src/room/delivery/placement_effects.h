#pragma once

#include "ui/power_bars.h"

namespace brevanta {

/// What the player sees of placing and tidying, over the room and its panels: the meter beside the pointer,
/// the sparkles and the flying bonuses. Its object fills the screen. Positions are those of the world.
class PlacementEffects : public Component {
public:
    void ShowMeter(float closeness, float maximum, bool isSafe, float percent);
    void HideMeter();

    /// A piece has come to rest on its spot.
    void ShowSnap(Object& piece);
    void ShowTrashCleared(Vec2 position);

    void ShowBonusRate(Vec2 vStart, const Object& slot, float percent);
    /// The same after a short random wait.
    void ShowTrashBonusRate(Vec2 vStart, const Object& slot, float percent);

    /// Anchored to the lower left corner.
    Handle<PowerBarCurve> orderPositionCheck;
    Handle<Text> meterText;
    Handle<Object> orderPositionCheckSafe;

    // Hidden originals. A copy plays as soon as it is shown.
    Handle<Object> positionPerfectFx;
    Handle<Object> trashFx;
    /// Its first child is its text.
    Handle<Object> bonusRateFx;

private:
    void Spawn(const Object& original, Vec2 position);
    void FlyBonus(Vec2 start, const Object& slot, float percent, bool isDelayed);
};

}  // namespace brevanta
