#pragma once

#include <string>

// What a delivery pays. The receipt and the claim both reckon with these, so they always agree.

namespace brevanta {

/// What a bonus of so many per cent adds to an amount.
[[nodiscard]] double BonusOn(double amount, float percent);
/// The same for gems and seconds, which come whole.
[[nodiscard]] int WholeBonusOn(int amount, float percent);

/// "+15%", "+7.5%".
[[nodiscard]] std::string BonusText(float percent);

/// One reward as the receipt lists it.
struct RewardLines {
    std::string amount;
    std::string bonus;
    std::string sum;

    bool operator==(const RewardLines&) const = default;
};

[[nodiscard]] RewardLines CoinLines(double coin, float percent);
[[nodiscard]] RewardLines GemLines(int gem, float percent);
[[nodiscard]] RewardLines BoosterLines(int seconds, float percent);

/// Ends the player's delivery order of this id and pays it with its bonus. False, with nothing changed, when
/// the player has no such order.
bool PayDelivery(int orderId, float percent);

}  // namespace brevanta
