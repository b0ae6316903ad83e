#pragma once

#include <vector>

#include "engine/anim/particles.h"
#include "engine/anim/tween.h"
#include "engine/base/event.h"
#include "engine/gfx/image.h"

namespace brevanta {

/// The delivery vehicle's crossing of the screen. In the factory the pieces fly onto it; in the room it drops
/// them on their cards. It moves in its own pixels, so it does not mind where the camera is.
class ShippingPopup : public Component {
public:
    static constexpr float kCrossingSeconds = 3;

    /// One of the pieces that the vehicle can carry.
    struct Piece {
        Handle<Object> transform;
        /// A child of `transform`.
        Handle<Image> picture;
        Handle<Particles> dropFx;

        Vec2 seat{0, 0};
        Vec2 velocity{0, 0};
        bool canStartCollect = false;
        bool fxStarted = false;
    };
    using Targets = std::vector<Handle<Object>>;

    /// Piece i starts at target i, which is hidden. Pieces beyond those of `tasks` are left behind.
    void ShowShipping(int count, const std::vector<SpriteRef>& sprites, const Targets& targets);
    /// Piece i ends at target i.
    void ShowShippingRelease(int count, const std::vector<SpriteRef>& sprites, const Targets& targets);
    void Close();

    /// Some time after the popup has closed on a release: the room may show its cards.
    Event<> onReleased;

    Handle<Object> mainMove;
    /// May be empty.
    Handle<Object> followMove;
    Vec2 followOffset{0, 0};
    std::vector<Piece> tasks;
    /// Where on the vehicle the pieces stand, from the bottom of the load up.
    std::vector<Vec2> seats;
    Handle<Particles> dropFx;

private:
    void OnUpdate() override;

    /// Shows the popup with its pieces and sets the vehicle off. Returns how many pieces there are.
    int SetOff(int count, const std::vector<SpriteRef>& sprites);
    [[nodiscard]] Tween NewTimeline(int count) const;
    void Collect(Piece& piece);
    void Release(int index, const Handle<Object>& target);
    void PlaceFollower();
};

}  // namespace brevanta
