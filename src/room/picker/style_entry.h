#pragma once

#include "engine/gfx/image.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "room/items/item_types.h"

namespace brevanta {

/// One style in a picker: a button with a picture, a price tag and the level that unlocks it.
class StyleEntry : public Component {
public:
    void Show(const ItemLevelSprite& style);
    /// Greys it, with its lock text, or frees it.
    void SetLocked(bool locked);
    void ShowPrice(int coins);
    /// Until `Calm`.
    void Pulse();
    void Calm();

    Handle<Button> button;
    Handle<Image> picture;
    Handle<Text> price;
    Handle<Object> priceBack;
    Handle<Text> lockText;
};

}  // namespace brevanta
