/*
 * Notes whether a shop block is pressed and held, and switches the blocks of the scene on or off
 * together.
 */
#include "room/items/shop_block_button.h"

#include "engine/scene/world.h"
#include "engine/widgets/pointer.h"
#include "room/items/item.h"

namespace brevanta {

void ShopBlockButton::OnStart() {
    if (const Object* parent = Owner().Parent()) item = parent->Get<Item>();
}

void ShopBlockButton::OnColliderDown() {
    // A locked parent item refuses the press; without a parent item only the interface can.
    bPress = !(item && item->IsNoTouch()) && !Current<PointerRouter>().IsOverInterface();
    if (bPress) bDrag = false;
}

void ShopBlockButton::OnColliderHeld() {
    if (bPress) bDrag = true;
}

void ShopBlockButton::OnColliderUp() {
    if (bPress && bDrag) bPress = bDrag = false;
}

void RoomEditMode::SwitchEditMode() {
    // The buttons are gathered once, at the first switch; later switches reuse the handles and
    // skip empty ones.
    if (!listShopBlock) {
        const std::vector<ShopBlockButton*> buttons = Current<World>().FindAll<ShopBlockButton>();
        listShopBlock.emplace(buttons.begin(), buttons.end());
    }
    for (const Handle<ShopBlockButton>& button : *listShopBlock) {
        if (button) button->Owner().SetActive(active);
    }
    active = !active;
}

}  // namespace brevanta
