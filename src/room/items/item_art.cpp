/*
 * Puts a style's sprites on the item's renderer and on its window's, and fits a box collider to
 * the art. `itemLevel` is the style that is kept and `nTempLevel` the one being tried; a preview
 * changes only the second, and dropping or keeping it makes them equal again. Previews and resets
 * leave the collider alone, because only `ChangeSprite` fits it.
 */
#include "room/items/item_art.h"

#include <algorithm>

#include "engine/base/log.h"

namespace brevanta {
namespace {

/// A style with a lower price keeps it for good.
constexpr int kLeastOneTimePrice = 2;

}  // namespace

void ItemArt::SetLevel(int level) {
    itemLevel = level;
    // This has to come before the reset, which writes to `windowRenderer`.
    FindWindow();
    ResetItemSprite();
    // Null keeps the sprite that the reset has just put up, and only refits the collider and its
    // edges.
    ChangeSprite(nullptr);
}

// Style 1 is at index 0: with three styles, 3 gives index 2, while 0 and 4 give null. The pointer
// goes into the vector, so it does not outlast a change of the vector's size.
ItemLevelSprite* ItemArt::Style(int level) {
    return level >= 1 && level <= std::ssize(itemLevelSprites) ? &itemLevelSprites[level - 1] : nullptr;
}

void ItemArt::ChangeSprite(SpriteRef sprite) {
    if (sprite) GetSpriteRenderer().sprite = std::move(sprite);
    if (!itemCollider) FindCollider();
    auto* box = dynamic_cast<BoxCollider*>(itemCollider.Get());
    if (!box) {
        // A collider of another shape gives way to a box, which can be fitted to the sprite.
        if (itemCollider) itemCollider->Remove();
        box = &Owner().Add<BoxCollider>();
        itemCollider = box;
    }
    box->FitToSprite();
    MeasureEdges();
}

void ItemArt::SetTempSpriteIndex(int index) {
    const ItemLevelSprite* style = Style(index);
    if (!style) return;
    Show(style->sprite, style->sprite2);
    nTempLevel = index;
}

void ItemArt::ResetItemSprite() {
    if (itemLevel == 0) {
        Show(itemSlotSprite, windowTempSprite);
    } else if (const ItemLevelSprite* style = OwnStyle()) {
        Show(style->sprite, style->sprite2);
    }
    nTempLevel = itemLevel;
}

void ItemArt::FindWindow() {
    if (const Object* window = Owner().Find("Window")) windowRenderer = window->Get<SpriteRenderer>();
}

void ItemArt::MeasureEdges() {
    if (itemCollider) edges_ = Rect::Around(itemCollider->offset, itemCollider->Bounds().Size());
}

bool ItemArt::ShowLevel() {
    if (itemLevel == 0) {
        ChangeSprite(itemSlotSprite);
        return true;
    }
    if (itemLevel < 2 || itemLevelSprites.empty()) return false;
    if (const ItemLevelSprite* style = OwnStyle()) {
        ChangeSprite(style->sprite);
        if (windowRenderer) windowRenderer->sprite = style->sprite2;
    }
    return true;
}

void ItemArt::KeepWindowSprite() {
    if (windowRenderer) windowTempSprite = windowRenderer->sprite;
}

void ItemArt::KeepPreview() {
    // With no style tried and none kept, both numbers are 0, and the item takes style 1.
    itemLevel = nTempLevel = std::max(nTempLevel, 1);
    ChangeSprite(nullptr);
    ItemLevelSprite* style = Style(itemLevel);
    if (style && style->price >= kLeastOneTimePrice) style->price = 0;
    KeepWindowSprite();
}

// An item without any styles gets null silently; the error is for a number that its styles do not
// cover.
const ItemLevelSprite* ItemArt::OwnStyle() {
    const ItemLevelSprite* style = Style(itemLevel);
    if (!style && !itemLevelSprites.empty()) {
        Log::Error("Can't change sprite because: itemLevel = {} and itemLevelSprites.Length = {}\n",
                   itemLevel, itemLevelSprites.size());
    }
    return style;
}

void ItemArt::Show(SpriteRef sprite, SpriteRef window) {
    GetSpriteRenderer().sprite = std::move(sprite);
    if (windowRenderer) windowRenderer->sprite = std::move(window);
}

}  // namespace brevanta
