#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/rig.h"
#include "engine/base/event.h"
#include "engine/gfx/drawable.h"
#include "engine/gfx/sprite.h"

namespace brevanta {

/// A cut-out drawing that a rig moves, with the drawing's pivot at the object's position. Its pose is always
/// the setup pose with the tracks laid over it from the lowest up, so a new skin or a cleared track leaves
/// nothing behind to reset.
class Skeleton : public Drawable {
public:
    static constexpr int kTracks = 4;

    struct PlacedPart {
        SpriteRef sprite;
        /// Takes the part's pivot to its place, in pixels from the drawing's pivot.
        Affine placement;
        float alpha = 1;
    };

    /// It wears the rig's first skin, and loops `animation` on track 0 if one is named.
    explicit Skeleton(std::string_view rigName, std::string_view animation = {});
    explicit Skeleton(std::shared_ptr<const Rig> rig);

    [[nodiscard]] const std::string& Skin() const { return skin_->name; }
    void SetSkin(std::string_view name);

    /// Holds its last pose until the track is cleared or given something else.
    void PlayOnce(int track, std::string_view animation);
    /// A track that is already looping this animation goes on without a jump.
    void PlayLooping(int track, std::string_view animation);
    void ClearTrack(int track);
    /// Returns to the setup pose.
    void ClearTracks();
    /// Empty for a cleared track.
    [[nodiscard]] std::string_view AnimationOn(int track) const;

    /// The parts as they stand now, in drawing order.
    const std::vector<PlacedPart>& Pose();
    void Draw(Painter& painter) override;

    bool flipX = false;

    /// The animation on a track has reached its end; each time round, for a loop.
    Event<int> completed;
    /// The animation on a track was cleared, or is about to be replaced. The track is empty meanwhile.
    Event<int> ended;
    /// An animation has passed one of its named events.
    Event<std::string_view> signalled;

private:
    struct Track {
        const RigAnimation* animation = nullptr;
        bool loops = false;
        bool isOver = false;
        double time = 0;
        std::size_t eventsPassed = 0;
    };
    /// How one of `placed_` hangs from another.
    struct Joint {
        int placed;
        int placedParent;
        int rigPart;
        Vec2 offset;
    };

    void OnUpdate() override;
    /// Raises the track's next event that is due. False when there is none.
    bool RaiseDue(int index);
    void Start(int track, const RigAnimation& animation, bool loops);
    void AddJoints(const Sprite& drawing, int placedParent);

    std::shared_ptr<const Rig> rig_;
    const Rig::Skin* skin_ = nullptr;
    std::array<Track, kTracks> tracks_;
    std::vector<PartPose> poses_;
    std::vector<PlacedPart> placed_;
    /// Parents before their children.
    std::vector<Joint> joints_;
};

}  // namespace brevanta
