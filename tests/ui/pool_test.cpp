/*
 * Takes copies out of a pool and lets them expire, be switched off or be destroyed, then checks
 * what the pool holds. Copies are children of the pool's object, and one that is switched off goes
 * back into the list from which the next request is served.
 */
#include "support/engine_test.h"
#include "ui/pool/pooled_behaviours.h"
#include "ui/pool/pooling_system.h"

namespace brevanta {
namespace {

constexpr PoolID kHit = PoolID::MeleeHitEffect;

class PoolTest : public EngineTest {
protected:
    PoolTest() {
        original.SetActive(false);
        original.SetPosition({3, 4});
        AutoDestroy& expiry = original.Add<AutoDestroy>();
        expiry.timeToDestroy = 0.5f;
        // Expired copies are switched off rather than destroyed, which is what returns them to the
        // pool.
        expiry.isDeactive = true;
        Build([this] {
            pool = Object::Create("Pool").Add<PoolingSystem>();
            // One kind is sound, one has no ID and one has no original to copy.
            pool->_poolObjects = {
                {kHit, original, 2}, {PoolID::None, original, 1}, {PoolID::MeleeSplashEffect}};
        });
    }

    Object& Take() { return *pool->CreateNewObjectInPool(kHit); }
    // The list is null for a kind without a pool, so this is only for kHit.
    [[nodiscard]] std::size_t HandedOut() const { return pool->GetListActiveObject(kHit)->size(); }

    Object& original = Object::Create("Hit");
    Handle<PoolingSystem> pool;
};

TEST_F(PoolTest, GrowsOnlyWhenItIsEmptyAndHandsBackTheOldestCopyInPlace) {
    Object& first = Take();
    Take();
    EXPECT_EQ(pool->Owner().ChildCount(), 2);
    EXPECT_TRUE(Take().IsActive());
    EXPECT_EQ(pool->Owner().ChildCount(), 3);

    MoveToDirection& motion = first.Add<MoveToDirection>();
    motion.speed = 5;
    // The argument is a point to head for: from {3, 4} straight up, 5 * 0.4 = 2 units in the wait
    // below.
    motion.SetDirection({3, 14});
    Wait(0.4);
    EXPECT_TRUE(IsNear(first.Position(), {3, 6}));
    Wait(0.2);
    EXPECT_EQ(HandedOut(), 0u);
    // All three copies have expired after 0.5 seconds, and the one that was taken first is served
    // first, back at the original's position.
    EXPECT_EQ(&Take(), &first);
    EXPECT_TRUE(IsNear(first.Position(), {3, 4}));
}

TEST_F(PoolTest, ACopyComesBackOnlyOnceItIsArmedAndNeverWhenItIsDestroyed) {
    Object& early = Take();
    Frames();
    early.SetActive(false);
    Wait(0.2);
    // Switched off after a single frame it was not armed yet, so it still counts as handed out.
    EXPECT_EQ(HandedOut(), 1u);
    early.SetActive(true);
    early.SetActive(false);
    EXPECT_EQ(HandedOut(), 0u);

    Object& doomed = Take();
    Wait(0.2);
    doomed.Destroy();
    Frames();
    // Of the two copies only the living one is left, so no later request can be given the
    // destroyed one.
    EXPECT_EQ(pool->_poolObjects[0]._inActiveList.size(), 1u);
}

TEST_F(PoolTest, AKindThatIsSetUpWronglyIsLoggedAndGivesNothing) {
    EXPECT_EQ(log.Count("No ID"), 1);
    EXPECT_EQ(pool->CreateNewObjectInPool(PoolID::None), nullptr);
    EXPECT_EQ(pool->GetListActiveObject(PoolID::MeleeSplashEffect), nullptr);
    EXPECT_EQ(log.Count("No pool object was created"), 2);
}

}  // namespace
}  // namespace brevanta
