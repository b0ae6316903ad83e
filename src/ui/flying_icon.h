#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/object.h"

namespace brevanta {

/// How a reward icon flies.
struct Flight {
    static constexpr float kSeconds = 1;

    enum class Arc { EitherSide, Below };

    /// A flight within 45 degrees of the vertical bows to the left or right, where its arc can be seen.
    bool bowsSideways = true;
    /// It sets off after a random wait of up to 0.6 s.
    bool isDelayed = true;
    Arc arc = Arc::EitherSide;
    /// Seconds from setting off until the icon is destroyed. With `kSeconds` it goes as it lands.
    float lifetime = 1.5f;
    Tween::Action onLanding{};
};

/// An active copy of `original` under `parent`, at a world position and with the original's local scale.
Object& CopyIcon(const Object& original, Object& parent, Vec2 position);

/// Sends `icon` from where it is to the world position `target` on an arc of random height, and destroys it.
/// Under an overlay canvas positions are screen points, and the arc looks as high as it does in the world.
/// The icon moves along with its parent, so under a camera's canvas it lands well even if the camera pans.
///
/// It draws the height, the side (for `EitherSide`) and the delay (if any), in that order. The tween's
/// completion action is taken; its other actions are the caller's.
Tween FlyIcon(Object& icon, Vec2 target, Flight flight = {});

}  // namespace brevanta
