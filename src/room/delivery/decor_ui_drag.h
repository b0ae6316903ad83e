#pragma once

#include "engine/gfx/camera.h"
#include "engine/gfx/image.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/widgets/pointer.h"

namespace brevanta {

class Item;

/// The card of a piece that is not in the room yet. Dragged out of its panel, it becomes the piece where it
/// is dropped, and is then hidden for good. It tells the scene's `ItemListener` what a dragged item would.
class DecorUIDrag : public Component, public DragHandler {
public:
    /// A copy of `original`, whose first child is its picture, as the card of `item`.
    static DecorUIDrag& MakeCard(const Object& original, Object& list, Item& item, SpriteRef sprite);

    [[nodiscard]] Image& Picture() const;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Handle<Item> item;
    Handle<Camera> mainCamera;
    Handle<Camera> uiCamera;
    /// Shared by all cards. May be empty.
    Handle<SpriteRenderer> uiDragOutline;

private:
    void OnUpdate() override;

    /// Where the piece would land: beside the pointer, and never under a panel, where it would be lost.
    [[nodiscard]] Vec2 LandingPoint(Vec2 pointer) const;
    void ShowOutline();

    bool canDrag = false;
    /// From the card to the piece's spot, when the drag began.
    float fInitLength = 0;
    Vec2 vVel{0, 0};
};

}  // namespace brevanta
