/*
 * Follows purchases from Purchaser through the TestStore into the player's record, also across
 * restarts and disk failures. A purchase stays in the store's Unfinished list until its grant has
 * been given and saved, so the tests compare that list with the player's gems. AddGranter
 * registers what a product gives, Connect lets the store come up, and Pay both asks and pays.
 */
#include "shop/purchaser.h"

#include "core/preference_keys.h"
#include "platform/preferences.h"
#include "platform/stand_ins/test_store.h"
#include "support/failing_disk.h"
#include "support/hub_test.h"

namespace brevanta {
namespace {

constexpr const char* kPack = Purchaser::kProductIDPack1;
constexpr int kForEver = 1'000'000;

class Purchases : public HubTest {
protected:
    static TestStore& Store() { return dynamic_cast<TestStore&>(Current<AppStore>()); }

    /// Stands for the factory: while the object is there, a pack gives one gem.
    static Object& AddGranter() {
        Object& granter = Object::Create("Granter");
        // The grant hangs on the object being there, not on its being active.
        granter.SetActive(false);
        Purchaser::Instance()->SetGrant(kPack, granter, [] { ++Player().gem.value; });
        Purchaser::Instance()->SetGrant(Purchaser::kProductIDRemoveAds, granter,
                                        [] { Current<Preferences>().SetInt(preference::kAdsRemoved, 1); });
        return granter;
    }
    void Connect() {
        Purchaser::Instance();
        Frames(3);
    }
    // Purchaser only puts up the offer; the store's Buy then accepts it.
    static void Pay(const char* product) {
        Purchaser::Instance()->purchase(product);
        Store().Buy();
    }

    /// Pays in a run whose disk stops for good after so many operations, which is what being killed leaves
    /// behind, and starts again. False when the purchase was through before that.
    bool PayAndBeKilledAfter(const char* product, int operations) {
        Restart(FailingDisk::Install);
        AddGranter();
        Connect();
        Pay(product);
        // Armed after paying, so operations counts only what is done with the disk from here on.
        FailingDisk::Installed().FailAfter(operations, kForEver);
        Frames(3);
        // Must be read before Restart, which goes on without the failing disk.
        const bool wasKilled = FailingDisk::Installed().HasFailed();

        Restart();
        AddGranter();
        Connect();
        return wasKilled;
    }

    // Read once the base class has been constructed, and kept across restarts as the number to
    // compare with.
    const int startGems = Player().gem.value;
};

TEST_F(Purchases, EveryProductHasAPriceOnceTheStoreIsThere) {
    EXPECT_EQ(Purchaser::Instance()->GetProductPrice(kPack), "");
    Connect();
    for (const ProductDefinition& product : Purchaser::Catalogue()) {
        EXPECT_NE(Purchaser::Instance()->GetProductPrice(product.id), "") << product.id;
    }
    Purchaser::Instance()->BuyConsumable();
    EXPECT_FALSE(Store().Offered());
}

TEST_F(Purchases, NothingIsGrantedWhenCancelledDeclinedOrUnavailable) {
    // The three rounds stand for an offer that is cancelled, a payment that is declined and a
    // store that makes no offer at all.
    for (const ServiceMode mode : {ServiceMode::Working, ServiceMode::Failing, ServiceMode::Unavailable}) {
        Restart();
        Store().mode = mode;
        AddGranter();
        Connect();
        Purchaser::Instance()->purchase(kPack);
        EXPECT_EQ(Store().Offered().has_value(), mode != ServiceMode::Unavailable);
        mode == ServiceMode::Working ? Store().Cancel() : Store().Buy();
        Frames(3);
        EXPECT_EQ(Player().gem.value, startGems);
        EXPECT_TRUE(Store().Unfinished().empty());
    }
    EXPECT_EQ(log.Count("Billing disabled!"), 1);
}

TEST_F(Purchases, APurchaseWaitsForItsGrantAlsoAcrossARestart) {
    // The grant is registered but its object is gone, so both payments have to wait. They are
    // still unfinished after the restart, and a new granter settles the two together.
    AddGranter().Destroy();
    Connect();
    Pay(kPack);
    Pay(kPack);
    Frames(3);
    Restart();
    Connect();
    EXPECT_EQ(Store().Unfinished().size(), 2u);

    AddGranter();
    Frames();
    EXPECT_EQ(SavedRecord().gem.value, startGems + 2);
    EXPECT_TRUE(Store().Unfinished().empty());
}

TEST_F(Purchases, APurchaseIsConfirmedOnlyWhenItHasBeenSaved) {
    Restart(FailingDisk::Install);
    AddGranter();
    Connect();
    Pay(kPack);
    // Unlike in PayAndBeKilledAfter, the disk recovers here. The purchase is still open after one
    // second; later it is saved and confirmed, and trying again must not add a second gem.
    FailingDisk::Installed().FailAfter(0);
    Wait(1);
    EXPECT_EQ(Store().Unfinished().size(), 1u);
    Wait(5);
    EXPECT_TRUE(Store().Unfinished().empty());
    EXPECT_EQ(SavedRecord().gem.value, startGems + 1);
}

TEST_F(Purchases, KilledAtAnyPointThePlayerGetsItExactlyOnce) {
    int paid = 0;
    for (bool wasKilled = true; wasKilled;) {
        // Each round pays once and lets the disk fail one operation later: the first passes 0 and
        // leaves paid at 1, so the player must have one gem more. The loop ends with the first
        // round that meets no failure.
        wasKilled = PayAndBeKilledAfter(kPack, paid++);
        ASSERT_EQ(Player().gem.value, startGems + paid);
        ASSERT_TRUE(Store().Unfinished().empty());
    }
    // At least three rounds must have been cut short, or the loop would have proved little.
    EXPECT_GT(paid, 3);
}

TEST_F(Purchases, KilledAtAnyPointAdvertisementsStayRemoved) {
    bool wasKilled = true;
    for (int operations = 0; wasKilled; ++operations) {
        wasKilled = PayAndBeKilledAfter(Purchaser::kProductIDRemoveAds, operations);
        ASSERT_EQ(Current<Preferences>().GetInt(preference::kAdsRemoved), 1) << operations;
        // Without this, the next round would find the value of the last one and pass even if
        // nothing were granted.
        Current<Preferences>().DeleteKey(preference::kAdsRemoved);
    }
}

}  // namespace
}  // namespace brevanta
