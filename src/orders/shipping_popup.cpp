/*
 * Moves a vehicle across the screen and, in step with it, either gathers pieces onto it or drops
 * them from it. Both shows begin with SetOff, which resets the pieces and starts the crossing, and
 * then hang one callback per piece on the timeline from NewTimeline. When gathering, the callback
 * only sets a flag, and OnUpdate steers the flagged pieces frame by frame; when releasing, it
 * starts a tween to the target. The end of the crossing calls Close, while the timeline of a
 * release goes on to raise onReleased.
 */
#include "orders/shipping_popup.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "engine/base/clock.h"

namespace brevanta {
namespace {

constexpr float kTrackEnd = 0.7f * kScreenSize.x;
constexpr float kFirstWait = 0.4f;
constexpr float kPieceInterval = 0.2f;

/// A piece aims ahead of the vehicle, which makes up for its lag.
constexpr Vec2 kLead{0.5f * kPixelsPerUnit, 0};
constexpr float kCaughtWithin = 2 * kPixelsPerUnit;
constexpr float kFarSmoothTime = 0.2f;
constexpr float kNearSmoothTime = 0.05f;

constexpr float kDropSeconds = 0.5f;
constexpr float kRevealDelay = 1.8f;

}  // namespace

void ShippingPopup::ShowShipping(int count, const std::vector<SpriteRef>& sprites, const Targets& targets) {
    PlaySound(&SoundManager::shippingSound);
    count = SetOff(count, sprites);
    const Tween timeline = NewTimeline(count);
    for (int i = count - 1; i >= 0; --i) {
        Piece& piece = tasks[i];
        piece.transform->SetParent(&Owner());
        piece.transform->SetSiblingIndex(mainMove->SiblingIndex());
        piece.transform->SetPosition(targets.at(i)->Position());
        // The callback keeps a reference into tasks, which must not be resized before the timeline
        // ends.
        timeline.AppendInterval(kPieceInterval).AppendCallback([&piece] { piece.canStartCollect = true; });
    }
    for (int i = 0; i < count; ++i) targets[i]->SetActive(false);
}

void ShippingPopup::ShowShippingRelease(int count, const std::vector<SpriteRef>& sprites,
                                        const Targets& targets) {
    PlaySound(&SoundManager::shippingReleaseSound);
    count = SetOff(count, sprites);
    const Tween timeline = NewTimeline(count);
    for (int i = 0; i < count; ++i) {
        tasks[i].transform->SetParent(mainMove.Get());
        // With the vehicle as its parent, the piece rides along at its seat without any work in
        // OnUpdate.
        tasks[i].transform->SetLocalPosition(tasks[i].seat);
        timeline.AppendInterval(kPieceInterval).AppendCallback([this, i, target = targets.at(i)] {
            Release(i, target);
        });
    }
    timeline.AppendInterval(kRevealDelay).AppendCallback([this] { onReleased.Raise(); });
}

void ShippingPopup::Close() {
    Owner().SetActive(false);
    for (Piece& piece : tasks) {
        piece.canStartCollect = piece.fxStarted = false;
        Current<Tweens>().Stop(*piece.transform);
    }
}

void ShippingPopup::OnUpdate() {
    for (Piece& piece : tasks) {
        if (piece.canStartCollect && piece.transform->IsActive()) Collect(piece);
    }
}

int ShippingPopup::SetOff(int count, const std::vector<SpriteRef>& sprites) {
    // From here on count may be smaller than the caller's, which is why it is returned. The
    // sprites and seats need an entry for each piece that is left, as at() throws otherwise.
    count = std::min(count, static_cast<int>(tasks.size()));
    for (int i = 0; Piece & piece : tasks) {
        piece.transform->SetActive(i < count);
        piece.picture->sprite = i < count ? sprites.at(i) : nullptr;
        piece.picture->SetEnabled(piece.picture->sprite != nullptr);
        piece.picture->Owner().SetLocalPosition({0, 0});
        // The last piece is loaded first and unloaded last, so it goes at the bottom.
        if (i < count) piece.seat = seats.at(count - 1 - i);
        piece.velocity = {0, 0};
        piece.canStartCollect = piece.fxStarted = false;
        ++i;
    }

    Current<Tweens>().Stop(*mainMove);
    mainMove->SetLocalPosition({-kTrackEnd, mainMove->LocalPosition().y});
    // Puts the follower beside the vehicle at once, not only at the first step of the tween.
    PlaceFollower();
    Tween::LocalMoveX(*mainMove, kTrackEnd, kCrossingSeconds)
        .SetEase(Ease::Linear)
        .OnUpdate([this] { PlaceFollower(); })
        .OnComplete([this] { Close(); });
    Owner().SetActive(true);
    return count;
}

// The fewer the pieces, the longer the wait, so that the last always leaves at the same place.
Tween ShippingPopup::NewTimeline(int count) const {
    // With five pieces in tasks and three sent, the wait is 2 * 0.2 + 0.4 = 0.8 seconds, and the
    // last piece goes at 0.8 + 3 * 0.2 = 1.4, just as it does with all five.
    const auto emptySeats = static_cast<float>(std::ssize(tasks) - count);
    return Tween::Sequence(*this).AppendInterval(emptySeats * kPieceInterval + kFirstWait);
}

void ShippingPopup::Collect(Piece& piece) {
    const Vec2 vehicle = mainMove->LocalPosition();
    const Vec2 position = piece.transform->LocalPosition();
    const bool isNear = glm::distance(position, vehicle) <= kCaughtWithin;
    // The velocity carries over from frame to frame, as SmoothDamp needs. Near the vehicle the
    // shorter time tightens the pursuit, so that the piece keeps up.
    piece.transform->SetLocalPosition(SmoothDamp(position, vehicle + kLead, piece.velocity,
                                                 isNear ? kNearSmoothTime : kFarSmoothTime,
                                                 Current<Clock>().Delta()));
    if (!isNear || piece.fxStarted) return;
    piece.fxStarted = true;
    // Only the picture moves to the seat, as an offset inside the piece, while the piece itself
    // goes on chasing the vehicle.
    Tween::LocalMove(piece.picture->Owner(), piece.seat, kPieceInterval);
    dropFx->Play();
    PlaySound(&SoundManager::shippingItemSound);
}

void ShippingPopup::Release(int index, const Handle<Object>& target) {
    if (!target) return;
    const Piece& piece = tasks[index];
    piece.transform->SetParent(&Owner());
    Tween::Move(*piece.transform, target->Position(), kDropSeconds).OnComplete([effect = piece.dropFx] {
        effect->Play();
        PlaySound(&SoundManager::shippingItemSound);
    });
}

void ShippingPopup::PlaceFollower() {
    if (followMove) followMove->SetLocalPosition(mainMove->LocalPosition() + followOffset);
}

}  // namespace brevanta
