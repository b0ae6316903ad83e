/*
 * Draws the tutorial's mask with up to two holes and lets pointer events through them. `holes_` is
 * the shared state: the opening methods set target and size, `FollowTargets` keeps the positions
 * on the targets, and `OnLateUpdate` writes what has changed to the material. An event goes
 * through `ProcessPointer`, which tests the holes, to `Cast` or `Cast2`, which look for the step's
 * object under the pointer, and to `Forward`, which sends it on. The receiver of a drag is
 * remembered until the drag ends. Positions are measured from the middle of the screen.
 */
#include "tutorial/tutorial_masker.h"

#include <algorithm>

#include "engine/gfx/canvas.h"
#include "engine/gfx/material.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/physics/physics.h"
#include "tutorial/tutorial_manager.h"

namespace brevanta {
namespace {

constexpr std::size_t kMostWorldHits = 10;

bool IsInterface(const Object& object) {
    return object.GetInParents<Canvas>() != nullptr;
}

/// An interface on a canvas in the world is measured as it shows on the screen. Any other is measured by its
/// own size, so that a popup that is still springing open gets the hole that it will fill.
bool IsInWorld(const Object& target) {
    // The walk goes on to the top and keeps the last canvas found, so the outermost one decides,
    // not a canvas nested inside it.
    const Canvas* root = nullptr;
    for (const Object* object = &target; object; object = object->Parent()) {
        if (const Canvas* canvas = object->Get<Canvas>()) root = canvas;
    }
    return root && root->mode == Canvas::Mode::World;
}

}  // namespace

Vec2 TutorialMasker::HoleCenter(const Object& target) {
    return ScreenRect(target).Center() - kScreenSize / 2.f;
}

// A sprite outside an interface is measured by its bounds in pixels, the others as told above. The
// shorter side counts: a target of 300 by 120 gets a hole 120 across. The manager takes zero as a
// sign that the target has no size yet.
float TutorialMasker::HoleSide(const Object& target) {
    const SpriteRenderer* renderer = target.Get<SpriteRenderer>();
    const Vec2 size = renderer && !IsInterface(target) ? renderer->LocalBounds().Size() * kPixelsPerUnit
                      : IsInWorld(target)              ? ScreenRect(target).Size()
                                                       : target.Size();
    return std::min(size.x, size.y);
}

void TutorialMasker::OpenFirstHole(Object& target) {
    holes_[0] = RoundHoleOn(target);
    // Placed before it is shown, so that the hole does not appear at its old spot first.
    FollowTargets();
    Show();
}

void TutorialMasker::OpenSecondHole(Object* target) {
    // Null puts an empty hole in place of the old one, target included. The mask is not shown from
    // here; that is left to the first hole.
    holes_[1] = target ? RoundHoleOn(*target) : Hole{};
    FollowTargets();
}

void TutorialMasker::ShowClosed() {
    holes_ = {};
    Show();
}

void TutorialMasker::ShowCoverScreen() {
    ShowClosed();
    // Comes after `ShowClosed`, which resets both holes.
    SetMaskSize(kScreenSize.x, kScreenSize.x);
}

void TutorialMasker::SetTransformToFollow(Object* target) {
    // Size and radius stay those of the last opening. With null the hole also stays where it is,
    // as there is nothing to follow.
    holes_[0].target = target;
    FollowTargets();
}

void TutorialMasker::SetSecondTransformToFollow(Object* target) {
    holes_[1].target = target;
    if (!target) SetSecondMaskSize(0, 0);
    FollowTargets();
}

void TutorialMasker::SetMaskTexture(SpriteRef texture) {
    if (texture && image->material) image->material->SetTexture("_MaskTex", std::move(texture));
}

void TutorialMasker::OnDrag(const PointerEvent& event) {
    // The drag goes to the object that took its beginning, even when the pointer has left the hole
    // since.
    if (lastestCast) PointerRouter::SendDrag(*lastestCast, event);
}

void TutorialMasker::OnEndDrag(const PointerEvent& event) {
    // The memory is emptied before the event is sent, so the drag is already over for this object
    // while the receiver handles its end.
    if (const Handle<Object> dragged = std::exchange(lastestCast, nullptr))
        PointerRouter::SendEndDrag(*dragged, event);
}

TutorialMasker::Hole TutorialMasker::RoundHoleOn(Object& target) {
    const float side = HoleSide(target);
    // A side of 120 gives a radius of 60, and a radius above zero makes `Contains` test a circle.
    return {.target = target, .size = {side, side}, .roundRadius = side / 2};
}

void TutorialMasker::OnCreate() {
    image = Owner().Require<Image>();
    Hide();
}

void TutorialMasker::OnLateUpdate() {
    // Hidden, it still follows, so that it opens where its targets are.
    FollowTargets();
    if (!image->material) return;
    Material& material = *image->material;
    const auto& [first, second] = holes_;
    // Compares with what was last written, not with the last frame, so a slow drift is not lost:
    // in steps of 0.003 the fourth, at 0.012, exceeds the limit of 0.01 (0.0001 squared). Until
    // the first write has been made, everything counts as changed.
    const auto changed = [this](Vec2 now, Vec2& written) {
        constexpr float kLeastSquaredChange = 0.0001f;
        if (isWritten_ && glm::dot(now - written, now - written) <= kLeastSquaredChange) return false;
        written = now;
        return true;
    };
    const bool firstMoved = changed(first.position, written_[0].position);
    if (changed(first.size, written_[0].size)) material.SetVector("_MaskOffset", {0, 0, first.size});
    if (firstMoved) material.SetTextureOffset("_MaskTex", -first.position);
    // Both calls are made before the test below, because each also notes the new value; inside the
    // `||` the second could be left out and its note would be out of date.
    const bool secondSized = changed(second.size, written_[1].size);
    const bool secondMoved = changed(second.position, written_[1].position);
    // The second hole is given relative to the first: at (250, 40) with the first at (100, 0) it
    // is written as (150, 40). A move of the first therefore has to rewrite it too.
    if (firstMoved || secondSized || secondMoved)
        material.SetVector("_MaskOffset2", {second.position - first.position, second.size});
    isWritten_ = true;
}

void TutorialMasker::FollowTargets() {
    auto& [first, second] = holes_;
    if (first.target) first.position = HoleCenter(*first.target) + followOffset;
    if (second.target) second.position = HoleCenter(*second.target);
}

void TutorialMasker::ProcessPointer(const PointerEvent& event, bool isClick) {
    const StepRef step = TutorialManager::Instance()->CURRENT_STEP();
    // On a drag step a mere click does nothing, and a waiting step lets nothing through.
    if (!step || step->isWait || (step->isDrag && isClick)) return;

    // A drag is judged where it was pressed: a quick one has left the hole by the time it counts as a drag.
    const Vec2 point = (isClick ? event.position : event.pressPosition) - kScreenSize / 2.f;
    // Tested before the first cast, whose receiver may pass the step and so change the holes. The
    // local `step` keeps both casts on the same step for the same reason.
    const bool inSecond = Contains(holes_[1], point);
    if (Contains(holes_[0], point)) Cast(*step, event, isClick);
    if (inSecond) Cast2(*step, event, isClick);
}

// A round hole comes first, then the capsule, then the plain rectangle. `clickableScale` widens
// the first and the last: a radius of 60 with a scale of 1.5 takes points up to 90 away.
bool TutorialMasker::Contains(const Hole& hole, Vec2 point) const {
    if (hole.roundRadius > 0)
        return glm::distance(point, hole.position) < hole.roundRadius * hole.clickableScale;
    if (capsuleLength > 0 && capsuleRadius > 0) {
        // Turns the point so that the capsule lies flat, then measures to the nearest point of its
        // spine. With length 200 and radius 40 the spine reaches 60 to each side, so a point at 90
        // is 30 away and inside. A length under twice the radius leaves a circle.
        const Vec2 along = Rotated(point - hole.position, -capsuleAngle);
        const float halfSpine = std::max(capsuleLength / 2 - capsuleRadius, 0.f);
        return glm::distance(along, {std::clamp(along.x, -halfSpine, halfSpine), 0}) < capsuleRadius;
    }
    return Rect::Around(hole.position, hole.size * hole.clickableScale).Contains(point);
}

std::vector<Object*> TutorialMasker::HitsAt(Vec2 screenPoint, bool inWorld) const {
    std::vector<Object*> hits;
    if (!inWorld) {
        for (const Graphic* graphic : Current<PointerRouter>().Raycast(screenPoint))
            hits.push_back(&graphic->Owner());
    } else if (const Camera* camera = Camera::Main()) {
        for (const Collider* collider : Current<Physics>().Raycast(*camera, screenPoint))
            hits.push_back(&collider->Owner());
        // The smaller of the two sizes is taken, so the list is cut but not padded with nulls.
        // Without a main camera it stays empty.
        hits.resize(std::min(hits.size(), kMostWorldHits));
    }
    // The mask lies under the pointer itself and must not count as a hit.
    std::erase(hits, &Owner());
    return hits;
}

void TutorialMasker::Cast(const Step& step, const PointerEvent& event, bool isClick) {
    Object* target = step.transformToFollow.Get();
    for (Object* hit : HitsAt(isClick ? event.position : event.pressPosition, step.isNotUI)) {
        // Targets on the factory's grounds draw through their children's children.
        if (target && (hit == target || hit->IsInside(*target)))
            return Forward(isClick ? *target : *hit, event, isClick);
        // Checkpoints are considered only when the step has no target. The loop goes on after a
        // match, so overlapping ones each get the event.
        if (!target && step.IsCheckpoint() &&
            std::ranges::count(step.transformsToCheck, Handle<Object>(hit)) > 0) {
            Forward(*hit, event, isClick);
        }
    }
}

// The kind of the target itself decides here between interface and world, not the step's
// `isNotUI`, so the two holes may differ. The target must be hit directly; a hit on a child does
// not count.
void TutorialMasker::Cast2(const Step& step, const PointerEvent& event, bool isClick) {
    Object* target = step.transformAllowMove.Get();
    if (!target) return;
    const std::vector<Object*> hits =
        HitsAt(isClick ? event.position : event.pressPosition, !IsInterface(*target));
    if (std::ranges::count(hits, target) > 0) Forward(*target, event, isClick);
}

void TutorialMasker::Forward(Object& receiver, const PointerEvent& event, bool isClick) {
    if (isClick) return PointerRouter::SendClick(receiver, event);
    // Noted before the beginning is sent, so that `OnDrag` and `OnEndDrag` know their receiver. A
    // click leaves it untouched.
    lastestCast = receiver;
    PointerRouter::SendBeginDrag(receiver, event);
}

}  // namespace brevanta
