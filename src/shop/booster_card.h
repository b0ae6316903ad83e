#pragma once

#include "engine/gfx/image.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "shop/boosters.h"

namespace brevanta {

/// The face of a booster, wherever one is shown: for sale, owned or in a pack.
class BoosterCard : public Component {
public:
    /// The card's object takes the booster's id as its name.
    void Show(const BoosterData& booster);

    Handle<Image> image;
    Handle<Text> xNumber;
    Handle<Text> timer;

    // Only some cards have these.
    Handle<Text> title;
    /// The price, or how many there are.
    Handle<Text> number;
    /// Buys or uses the booster.
    Handle<Button> button;
    Handle<Object> best;
    /// On the button, while the shop hints at what to buy.
    Handle<Object> arrow;
};

/// The picture of the table's row with this id; none when there is no such row.
[[nodiscard]] SpriteRef GetBoosterSpriteByID(std::string_view id);

}  // namespace brevanta
