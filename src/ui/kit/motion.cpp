/*
 * Gives objects motions that play when they are enabled. Each motion is a recipe that reads the
 * object's scale, position or rotation as it starts, so later layout changes are respected.
 */
#include "ui/kit/motion.h"

#include "engine/anim/authored_tween.h"

namespace brevanta::kit {
namespace {

AuthoredTween& MoveWhenShown(Object& object, std::string id, AuthoredTween::Recipe recipe) {
    return object.Add<AuthoredTween>(std::move(id), std::move(recipe), AuthoredTween::Plays::OnEnable);
}

Tween Swinging(const Tween& tween) {
    return tween.SetEase(Ease::InOutSine).SetLoops(Tween::kEndless, Loop::BackAndForth);
}

}  // namespace

Object& PopIn(Object& object, float startScale) {
    MoveWhenShown(object, "PopIn", [startScale](Object& self) {
        // The current scale is the goal, so it must be read before the object is shrunk. The ease
        // overshoots slightly, then settles.
        const Vec2 fullScale = self.Scale();
        self.SetScale(fullScale * startScale);
        return Tween::Scale(self, fullScale, 0.25f).SetEase(Ease::OutBack);
    });
    return object;
}

Object& Pulse(Object& object, float scale) {
    MoveWhenShown(object, "Pulse", [scale](Object& self) {
        return Swinging(Tween::Scale(self, self.Scale() * scale, 0.55f));
    });
    return object;
}

Object& Bob(Object& object, Vec2 offset, float seconds) {
    // The target is counted from the current position, so the position has to be restored or an
    // interrupted bob would shift the next one.
    MoveWhenShown(object, "Bob", [offset, seconds](Object& self) {
        return Swinging(Tween::AnchoredMove(self, self.AnchoredPosition() + offset, seconds));
    }).restoresPosition = true;
    return object;
}

Object& Spin(Object& object, float secondsPerTurn) {
    MoveWhenShown(object, "Spin", [secondsPerTurn](Object& self) {
        // Whole turns at an even speed leave no visible seam between loops.
        return Tween::Rotate(self, self.Rotation() - 360, secondsPerTurn)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::kEndless);
    });
    return object;
}

}  // namespace brevanta::kit
