#pragma once

#include <map>
#include <string>

#include "platform/preferences.h"
#include "play/factory_test.h"
#include "shop/packs.h"

namespace brevanta {

/// A factory in which things are bought.
class ShopTest : public FactoryTest {
protected:
    /// Copies by booster id.
    using Cards = std::map<std::string, int>;

    ShopTest() { save.houseValue.value = 20'000; }

    void Pay() { TapAndWait("TestStore/Panel/buyButton"); }
    void CloseShop() { TapAndWait("shopPopup/Panel/CancelButton", 1); }

    /// Presses `button` twice: the first purchase is cancelled and gives nothing, the second gives `pack`.
    void ExpectToSell(const std::string& button, const Pack& pack) {
        SCOPED_TRACE(button);
        Player().gem.value = 0;
        Player().haveBoosters.clear();
        TapAndWait(button);
        TapAndWait("TestStore/Panel/cancelButton");
        ExpectToOwn({});
        TapAndWait(button);
        Pay();
        ExpectToOwn(pack);
    }
    static void ExpectToOwn(const Pack& pack) {
        Cards expected;
        for (const auto& [id, copies] : pack.boosters) expected[id] += copies;
        EXPECT_EQ(Player().gem.value, pack.gems);
        EXPECT_EQ(Owned(), expected);
    }

    static Cards Owned() {
        Cards cards;
        for (const BoosterData& card : Player().haveBoosters) ++cards[card.id];
        return cards;
    }
    static const PackTable& Packs() { return Current<PackTable>(); }
    static int Preference(std::string_view key) { return Current<Preferences>().GetInt(key); }
};

}  // namespace brevanta
