#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brevanta {

/// A code that can be redeemed once on a device. With neither flag it gives nothing.
struct PromoCode {
    std::string promoCode;
    double dValue = 0;
    bool IsGem = false;
    bool IsCoin = false;

    bool operator==(const PromoCode&) const = default;
};

/// Reads a setting such as "HELLO,100,GEM;RICH,5000,COIN". An entry that has not three fields, or whose
/// amount is not a finite number, is skipped.
[[nodiscard]] std::vector<PromoCode> ParsePromoCodes(std::string_view setting);

}  // namespace brevanta
