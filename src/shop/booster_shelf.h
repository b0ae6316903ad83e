#pragma once

#include <vector>

#include "shop/booster_card.h"

namespace brevanta {

class BoosterPopup;

/// The booster cards that the shop sells for gems.
class BoosterShelf : public Component {
public:
    /// Makes the cards, unless they are there.
    void Init();
    void UpdateGem();
    /// From now until the shop closes, an arrow marks every card that the player can afford.
    void ShowBoosterHint();

    Handle<BoosterCard> boosterItemPref;
    Handle<Object> boosterContent;
    /// Where bought cards go.
    Handle<BoosterPopup> boosterPopup;
    bool bHintBooster = false;

private:
    struct ForSale {
        Handle<BoosterCard> card;
        Booster row;
    };

    void OnStart() override;

    void AddCard(const Booster& row);
    void Buy(const BoosterCard& card, const Booster& row);
    void FlyIn(const BoosterCard& card);

    std::vector<ForSale> forSale_;
    bool bStarted = false;
};

}  // namespace brevanta
