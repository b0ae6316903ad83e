#pragma once

#include <array>

#include "core/record/order_data.h"
#include "engine/gfx/image.h"
#include "engine/text/text.h"
#include "factory/map_table.h"

namespace brevanta {

/// The lit stars of a town, each over its empty twin.
using StarRow = std::array<Handle<Object>, kPrestigesPerMap>;
void ShowStars(const StarRow& stars, int count);

/// The three towns of the order map: their landmarks, and the clouds over those still to be reached.
class CityView : public Component {
public:
    struct House {
        /// Holds the stars, which only the player's own town shows.
        Handle<Object> rating;
        StarRow stars;
        /// Marks a town that the player has left behind.
        Handle<Object> flag;
    };
    struct Cover {
        /// Its children are the single clouds.
        Handle<Object> cloud;
        /// The sign that says that the town is locked.
        Handle<Image> dominate;
        Handle<Image> padlock;
        Handle<Text> title;
    };

    void Show(int prestigeCount);
    /// Opens the lock and parts the clouds of a cover, 1 or 2. Any other level does nothing.
    void UnlockMapAt(int level);

    std::array<House, kMapCount> houses;
    /// Of the second town and the third.
    std::array<Cover, kMapCount - 1> covers;
};

}  // namespace brevanta
