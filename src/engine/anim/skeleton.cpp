/*
 * Plays a rig's animations on several tracks and draws a sprite's parts where they put them.
 * SetSkin loads the parts and lets AddJoints work out how they hang together; OnUpdate advances
 * the tracks and raises what has come due; Draw asks Pose for fresh placements and paints them.
 * `placed_` is in drawing order but `joints_` in order of descent, so each joint carries indexes
 * into `placed_`. The tracks and `skin_` point into the rig, which `rig_` keeps alive.
 */
#include "engine/anim/skeleton.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/gfx/painter.h"

namespace brevanta {
namespace {

/// Which of the drawing's parts `part` follows: the nearest one above it that the drawing has.
int ParentIn(const Sprite& drawing, const Rig& rig, int part) {
    // Steps up before it looks, so a part never finds itself. If a hand follows an arm and the arm
    // a body, a drawing without the arm hangs the hand from the body.
    while (part != Rig::kNoPart && (part = rig.Parts()[part].parent) != Rig::kNoPart) {
        const auto found = std::ranges::find(drawing.parts, rig.Parts()[part].name);
        if (found != drawing.parts.end()) return static_cast<int>(found - drawing.parts.begin());
    }
    return Rig::kNoPart;
}

}  // namespace

Skeleton::Skeleton(std::string_view rigName, std::string_view animation) : Skeleton(Rig::Load(rigName)) {
    if (!animation.empty()) PlayLooping(0, animation);
}

Skeleton::Skeleton(std::shared_ptr<const Rig> rig) : rig_(std::move(rig)) {
    SetSkin(rig_->Skins().front().name);
}

void Skeleton::SetSkin(std::string_view name) {
    const Rig::Skin& skin = rig_->SkinNamed(name);
    if (&skin == skin_) return;

    // Everything is loaded into locals first, so that a load that throws leaves the old skin
    // whole.
    const SpriteRef drawing = LoadSprite(skin.spritePath);
    std::vector<PlacedPart> placed;
    for (const std::string& part : drawing->parts)
        placed.push_back({LoadSprite(skin.spritePath + '#' + part)});
    // A drawing without parts is shown in one piece. It gets no joint, so animations do not move
    // it.
    if (placed.empty()) placed.push_back({drawing});

    skin_ = &skin;
    placed_ = std::move(placed);
    joints_.clear();
    // Reads pivots from `placed_`, which must be the new one by now.
    AddJoints(*drawing, Rig::kNoPart);
}

void Skeleton::AddJoints(const Sprite& drawing, int placedParent) {
    const Vec2 origin = placedParent == Rig::kNoPart ? drawing.pivot : placed_[placedParent].sprite->pivot;
    for (int i = 0; i < std::ssize(drawing.parts); ++i) {
        const int rigPart = rig_->FindPart(drawing.parts[i]);
        if (ParentIn(drawing, *rig_, rigPart) != placedParent) continue;
        // Relative to the parent's pivot: with pivots at (30, 50) and (20, 40) the offset is (10,
        // 10).
        joints_.push_back({i, placedParent, rigPart, placed_[i].sprite->pivot - origin});
        // Descending right after adding the joint is what puts parents before their children. It
        // ends because the rig's parents form no loop.
        AddJoints(drawing, i);
    }
}

void Skeleton::PlayOnce(int track, std::string_view animation) {
    Start(track, rig_->AnimationNamed(animation), false);
}

void Skeleton::PlayLooping(int track, std::string_view animation) {
    // An animation started with PlayOnce does not count as looping, so it begins again here. at()
    // throws for a track out of range.
    if (tracks_.at(track).loops && AnimationOn(track) == animation) return;
    Start(track, rig_->AnimationNamed(animation), true);
}

void Skeleton::Start(int track, const RigAnimation& animation, bool loops) {
    ClearTrack(track);
    tracks_[track] = {&animation, loops};
}

void Skeleton::ClearTrack(int track) {
    // Raises nothing for a track that is already empty.
    if (std::exchange(tracks_.at(track), {}).animation) ended.Raise(track);
}

void Skeleton::ClearTracks() {
    for (int track = 0; track < kTracks; ++track) ClearTrack(track);
}

std::string_view Skeleton::AnimationOn(int track) const {
    const RigAnimation* animation = tracks_.at(track).animation;
    return animation ? std::string_view(animation->name) : std::string_view();
}

void Skeleton::OnUpdate() {
    const float seconds = Current<Clock>().Delta();
    // All times advance before anything is raised, so a track that a listener starts below still
    // stands at 0 and RaiseDue passes over it.
    for (Track& track : tracks_) track.time += seconds;
    for (int index = 0; index < kTracks; ++index) {
        // One thing is raised per call and the track is looked up afresh each time, since a
        // listener may have replaced or cleared it.
        while (RaiseDue(index)) {
        }
    }
}

bool Skeleton::RaiseDue(int index) {
    Track& track = tracks_[index];
    // What an action has just started waits for the next frame, so that actions cannot chase each other.
    if (!track.animation || track.isOver || track.time == 0) return false;

    const RigAnimation& animation = *track.animation;
    const double reached = track.time + Clock::kTolerance;
    if (track.eventsPassed < animation.events.size() &&
        animation.events[track.eventsPassed].time <= reached) {
        // The counter moves on before the listeners run, so a track that they restart is not
        // changed afterwards.
        signalled.Raise(animation.events[track.eventsPassed++].value);
        return true;
    }
    if (reached < animation.duration) return false;

    if (track.loops) {
        // Keeps the remainder. A loop of 1 second that stands at 2.5 completes twice, with each
        // round's events, and goes on from 0.5.
        track.time -= animation.duration;
        track.eventsPassed = 0;
    } else {
        track.isOver = true;
    }
    completed.Raise(index);
    return true;
}

const std::vector<Skeleton::PlacedPart>& Skeleton::Pose() {
    // Back to the setup pose; then the tracks are applied in order, so a higher one overrides what
    // it has keys for.
    poses_.assign(rig_->Parts().size(), {});
    for (const Track& track : tracks_) {
        if (track.animation) track.animation->Apply(static_cast<float>(track.time), poses_);
    }

    for (const Joint& joint : joints_) {
        const PartPose pose = joint.rigPart == Rig::kNoPart ? PartPose{} : poses_[joint.rigPart];
        PlacedPart& part = placed_[joint.placed];
        part.placement = Affine::From(joint.offset + pose.move, pose.rotation, pose.scale);
        part.alpha = Clamp01(pose.alpha);
        if (joint.placedParent == Rig::kNoPart) continue;
        // The parent's placement is already final, because its joint came earlier. Its alpha
        // multiplies in too: 0.5 on both leaves the child at 0.25.
        part.placement = placed_[joint.placedParent].placement * part.placement;
        part.alpha *= placed_[joint.placedParent].alpha;
    }
    return placed_;
}

void Skeleton::Draw(Painter& painter) {
    const float pixel = PixelSize();
    // A negative x scale mirrors the whole drawing about its pivot.
    const Affine toObject{{flipX ? -pixel : pixel, 0}, {0, pixel}};
    for (const PlacedPart& part : Pose()) {
        if (part.alpha > 0)
            painter.DrawSprite(*part.sprite, toObject * part.placement, kWhite.WithAlpha(part.alpha));
    }
}

}  // namespace brevanta
