#pragma once

#include <array>
#include <vector>

#include "engine/gfx/image.h"
#include "engine/widgets/pointer.h"
#include "tutorial/step.h"

namespace brevanta {

/// The tutorial's overlay: the image on its object dims the screen but for up to two holes, and takes every
/// pointer event. Those that land in a hole go on to the step's target below; the rest are swallowed.
/// Holes are measured in pixels from the centre of the screen.
class TutorialMasker : public Component, public ClickHandler, public DragHandler {
public:
    /// Where the hole over an object goes, and how wide it is.
    static Vec2 HoleCenter(const Object& target);
    static float HoleSide(const Object& target);

    void Show() { image->SetEnabled(true); }
    void Hide() { image->SetEnabled(false); }
    [[nodiscard]] bool IsShowing() const { return image->IsEnabled(); }

    /// Shows the mask with a round hole that stays on `target`.
    void OpenFirstHole(Object& target);
    /// Null closes it.
    void OpenSecondHole(Object* target);
    /// Shows the mask without a hole.
    void ShowClosed();
    /// Shows the mask with one hole over the whole screen.
    void ShowCoverScreen();

    [[nodiscard]] Vec2 GetMaskPosition() const { return holes_[0].position; }
    [[nodiscard]] Vec2 GetMaskSize() const { return holes_[0].size; }
    /// With null the hole stays where it is.
    void SetTransformToFollow(Object* target);
    void SetMaskSize(float width, float height) { holes_[0].size = {width, height}; }
    void SetRoundClickableRadius(float radius) { holes_[0].roundRadius = radius; }
    void SetClickableScale(float scale) { holes_[0].clickableScale = scale; }
    /// With null the hole closes.
    void SetSecondTransformToFollow(Object* target);
    void SetSecondMaskSize(float width, float height) { holes_[1].size = {width, height}; }
    void SetSecondRoundClickableRadius(float radius) { holes_[1].roundRadius = radius; }
    void SetSecondClickableScale(float scale) { holes_[1].clickableScale = scale; }
    void SetMaskTexture(SpriteRef texture);

    void OnClick(const PointerEvent& event) override { ProcessPointer(event, true); }
    void OnBeginDrag(const PointerEvent& event) override { ProcessPointer(event, false); }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// Added to the first hole's position.
    Vec2 followOffset{0, 0};
    // With a radius and a length, a hole that is not round takes the pointer in this capsule.
    float capsuleRadius = 0;
    float capsuleLength = 0;
    float capsuleAngle = 0;

private:
    struct Hole {
        Handle<Object> target;
        Vec2 position{0, 0};
        Vec2 size{0, 0};
        /// Above 0, the hole takes the pointer in this circle.
        float roundRadius = 0;
        float clickableScale = 1;
    };

    static Hole RoundHoleOn(Object& target);

    void OnCreate() override;
    void OnLateUpdate() override;
    void FollowTargets();

    void ProcessPointer(const PointerEvent& event, bool isClick);
    [[nodiscard]] bool Contains(const Hole& hole, Vec2 point) const;
    [[nodiscard]] std::vector<Object*> HitsAt(Vec2 screenPoint, bool inWorld) const;
    void Cast(const Step& step, const PointerEvent& event, bool isClick);
    void Cast2(const Step& step, const PointerEvent& event, bool isClick);
    void Forward(Object& receiver, const PointerEvent& event, bool isClick);

    Handle<Image> image;
    std::array<Hole, 2> holes_;
    /// What the material was last given, so that it is written only when a hole changes.
    struct Written {
        Vec2 position{0, 0};
        Vec2 size{0, 0};
    };
    std::array<Written, 2> written_;
    bool isWritten_ = false;
    /// What got the last beginning of a drag.
    Handle<Object> lastestCast;
};

}  // namespace brevanta
