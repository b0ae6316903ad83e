/*
 * Turns pointer events on an owned card into scrolling, dragging it out, or the question whether
 * to use it. Moves go to the list until the pointer crosses the panel's left edge; `Detach` then
 * frees the card, and later moves place it. Letting go destroys a freed card, but that is just its
 * picture: the booster stays with the player until the popup's `Use` takes it.
 */
#include "shop/booster_drag.h"

#include "engine/gfx/canvas.h"
#include "factory/factory_scene_ui.h"
#include "shop/booster_popup.h"
#include "tutorial/tutorial.h"

namespace brevanta {
namespace {

struct Hold {
    bool _canDragStatic = false;
};

ScrollView& List() {
    return *BoosterPopup::Instance()->haveScrollRect;
}

bool IsLeftOfPanel(Vec2 pointer) {
    return pointer.x < ScreenRect(BoosterPopup::Instance()->popup->Child(0)).min.x;
}

}  // namespace

bool BoosterDrag::IsAnyHeld() {
    return Current<Hold>()._canDragStatic;
}

void BoosterDrag::UseBoosterNow() {
    Owner().Require<BoosterCard>().button->onClick.Raise();
}

void BoosterDrag::OnBeginDrag(const PointerEvent& event) {
    List().OnBeginDrag(event);
    canDrag = Current<Hold>()._canDragStatic = true;
    vContentOrg = List().content->AnchoredPosition();
    dragging = false;
}

void BoosterDrag::OnDrag(const PointerEvent& event) {
    if (!canDrag) return;
    if (!firstDrag) {
        Owner().SetAnchoredPosition(event.position);
        dragging = true;
    } else if (IsLeftOfPanel(event.position)) {
        Detach();
    } else if (List().content->ChildCount() > 1) {
        List().OnDrag(event);
    }
}

// The card has to leave the list before the refresh at the end, which counts the list's children,
// finds one too few and makes a new card for the same booster.
void BoosterDrag::Detach() {
    Object& card = Owner();
    card.SetParent(FactorySceneUI::Instance()->effects.Get());
    const Vec2 position = card.Position();
    // From the screen's corner, so that the pointer's position is the card's.
    card.SetAnchor({0, 0});
    card.SetPosition(position);
    firstDrag = false;
    BoosterPopup::Instance()->ShowPopup(BoosterPopup::kRefresh);
}

void BoosterDrag::OnEndDrag(const PointerEvent& event) {
    List().OnEndDrag(event);
    if (!canDrag) return;
    canDrag = dragging = Current<Hold>()._canDragStatic = false;
    if (firstDrag) return;
    // Comes before the card is destroyed, because the click goes through the card's own button. A
    // cancelled drag, or one that ends back over the panel, uses nothing.
    if (!event.isCancelled && BoosterPopup::Instance()->IsShowing() && IsLeftOfPanel(event.position))
        UseBoosterNow();
    Owner().Destroy();
}

void BoosterDrag::OnClick(const PointerEvent& /*event*/) {
    Current<Hold>()._canDragStatic = true;
    if (!canDrag && tutorial::IsDone()) UseBoosterNow();
}

void BoosterDrag::OnLateUpdate() {
    // The tutorial's mask has its hole where the card was.
    if (dragging && !tutorial::IsDone()) List().content->SetAnchoredPosition(vContentOrg);
}

void BoosterDrag::OnDisable() {
    Current<Hold>()._canDragStatic = false;
}

}  // namespace brevanta
