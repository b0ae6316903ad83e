/*
 * Checks that callbacks tied to a record run, in the order they were added, when that record is
 * reported as updated. Callbacks add letters to a string, which Notify returns and empties, so
 * each call shows one round.
 */
#include "core/tracking_service.h"

#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "core/record/player_data.h"

namespace brevanta {
namespace {

struct View : Tracked {
    void Refresh() { ++refreshes; }

    int refreshes = 0;
};

class TrackingTest : public testing::Test {
protected:
    void Note(const View& view, char letter) {
        tracking.AddTracking(player.gold, view, [this, letter] { calls += letter; });
    }
    std::string Notify() {
        tracking.UpdateObject(player.gold);
        return std::exchange(calls, "");
    }

    TrackingService tracking;
    PlayerData player;
    View first;
    View second;
    std::string calls;
};

TEST_F(TrackingTest, CallsInOrderUntilRemovedOrDestroyed) {
    std::optional<View> passing(std::in_place);
    Note(first, 'a');
    Note(*passing, 'b');
    Note(first, 'c');
    // Neither pair was ever added, so both removals must leave the three callbacks alone.
    tracking.RemoveTracking(player.gold, second);
    tracking.RemoveTracking(player.gem, first);
    EXPECT_EQ(Notify(), "abc");

    // Removes just the later of the first view's two callbacks: "abc" loses c here and b with its
    // view, leaving "a".
    tracking.RemoveTracking(player.gold, first);
    passing.reset();
    EXPECT_EQ(Notify(), "a");
}

TEST_F(TrackingTest, RecordsAreToldApartByIdentityWhichAssignmentKeeps) {
    tracking.AddTracking(player.factoryUpgrade1Level, first, &View::Refresh);
    tracking.UpdateObject(player.factoryUpgrade2Level);
    tracking.UpdateObject(player);
    EXPECT_EQ(first.refreshes, 0);

    // Assignment replaces the values but not the addresses, so the callback stays attached.
    player = {};
    tracking.UpdateObject(player.factoryUpgrade1Level);
    EXPECT_EQ(first.refreshes, 1);
}

TEST_F(TrackingTest, ACallbackMayAddAndRemoveEvenItself) {
    tracking.AddTracking(player.gold, first, [this] {
        // The lambda goes on using its captured pointer after this removal, so the service must
        // keep a running callback alive.
        tracking.RemoveTracking(player.gold, first);
        tracking.RemoveTracking(player.gold, second);
        Note(first, 'c');
        calls += 'a';
    });
    Note(second, 'b');

    // The second view's callback is removed before its turn and stays silent, while the one added
    // during the round waits for the next.
    EXPECT_EQ(Notify(), "a");
    EXPECT_EQ(Notify(), "c");
}

}  // namespace
}  // namespace brevanta
