#pragma once

#include <array>
#include <string>
#include <vector>

namespace brevanta {

/// What one purchase gives.
struct Pack {
    struct Cards {
        std::string boosterId;
        int copies = 1;
    };

    int gems = 0;
    std::vector<Cards> boosters{};
    /// Shown in the bank while the store tells no price.
    std::string fallbackPrice{};
};

/// The bank's plain packs of gems.
enum class GemPack { Pack1, Pack2, Pack3, Most, Best };
inline constexpr int kGemPackCount = 5;

/// What is in the shop's packs. The run's is `Current<PackTable>()`, from data/shop.json.
struct PackTable {
    PackTable();

    /// The gems for a video in the bank.
    int freeValue = 0;
    std::array<Pack, kGemPackCount> gemPacks;
    /// At the full price, in the bank and as an offer.
    Pack starterCard, specialCard;
    /// At a discount.
    Pack starterOffer, specialOffer;
};

void GrantPack(const Pack& pack);

}  // namespace brevanta
