/*
 * Plays a recipe's tween on the owning object and brings the object back to a remembered rest
 * pose. OnStart takes that pose, Restart returns to it before asking the recipe for a new tween,
 * and OnDisable returns to it when it cuts off an active one. ReturnToRest reads `rest_`
 * unchecked, so RememberRest or a copied rest must have filled it first.
 */
#include "engine/anim/authored_tween.h"

#include "engine/gfx/canvas.h"
#include "engine/gfx/drawable.h"
#include "engine/scene/object.h"

namespace brevanta {
namespace {

float* AlphaOf(const Object& object) {
    // A group's alpha takes precedence over the drawable's own; null when the object has neither.
    if (Group* group = object.Get<Group>()) return &group->alpha;
    Drawable* drawable = object.Get<Drawable>();
    return drawable ? &drawable->color.a : nullptr;
}

}  // namespace

AuthoredTween::AuthoredTween(std::string tweenId, Recipe recipe, Plays plays)
    : id(std::move(tweenId)), recipe_(std::move(recipe)), plays_(plays) {}

AuthoredTween::AuthoredTween(const AuthoredTween& original)
    : Component(original),
      id(original.id),
      restoresPosition(original.restoresPosition),
      recipe_(original.recipe_),
      plays_(original.plays_),
      rest_(original.tween_.IsActive() ? original.rest_ : std::nullopt) {}

AuthoredTween* AuthoredTween::Find(const Object& object, std::string_view id) {
    for (AuthoredTween* candidate : object.GetAllInChildren<AuthoredTween>()) {
        if (candidate->id == id) return candidate;
    }
    return nullptr;
}

void AuthoredTween::Restart() {
    tween_.Stop();
    // Fills the rest when Restart comes before OnStart; otherwise the one already held stays.
    RememberRest();
    ReturnToRest();
    tween_ = recipe_(Owner()).SetId(id);
}

void AuthoredTween::OnCreate() {
    // A clone made in mid-motion must not take that pose for its rest, and may yet be put somewhere else.
    if (!rest_ || tween_.IsActive()) return;
    ReturnToRest();
    // Forgotten again so that OnStart remembers the place where the clone stands by then.
    rest_.reset();
}

void AuthoredTween::OnEnable() {
    // Does nothing before OnStart, which calls this itself once the rest is known.
    if (hasStarted_ && plays_ == Plays::OnEnable) Restart();
}

void AuthoredTween::OnStart() {
    hasStarted_ = true;
    RememberRest();
    OnEnable();
}

void AuthoredTween::OnDisable() {
    if (!tween_.IsActive()) return;
    tween_.Stop();
    ReturnToRest();
}

void AuthoredTween::RememberRest() {
    if (rest_) return;
    const Object& object = Owner();
    rest_ = {object.AnchoredPosition(), object.Scale(), object.Rotation()};
    if (const float* alpha = AlphaOf(object)) rest_->alpha = *alpha;
}

void AuthoredTween::ReturnToRest() {
    Object& object = Owner();
    if (restoresPosition) object.SetAnchoredPosition(rest_->position);
    object.SetScale(rest_->scale);
    object.SetRotation(rest_->rotation);
    if (float* alpha = AlphaOf(object); alpha && rest_->alpha) *alpha = *rest_->alpha;
}

}  // namespace brevanta
