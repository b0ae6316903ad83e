/*
 * Moves an object along a curve by distance and checks that equal distances give equal steps in
 * world units, although the path itself is moved and scaled.
 */
#include "engine/anim/spline.h"

#include "support/engine_test.h"

namespace brevanta {
namespace {

using SplineTest = EngineTest;

TEST_F(SplineTest, ACursorTravelsTheCurveAtAnEvenPaceInWorldUnits) {
    Object& path = Object::Create("path");
    path.SetPosition({100, 0});
    path.SetScale(2);
    Spline& spline = path.Add<Spline>(std::vector<Vec2>{{0, 0}, {5, 3}, {10, 0}});
    // The local point (5, 3) doubled and moved by 100.
    EXPECT_TRUE(IsNear(spline.WorldPoint(1), {110, 6}));

    Object& rider = Object::Create("rider");
    SplineCursor& cursor = rider.Add<SplineCursor>(spline);
    for (float distance = 0; distance + 0.5f < spline.Length(); distance += 0.5f) {
        cursor.SetDistance(distance);
        // Over so short a step the straight line is nearly as long as the curve, so both are about
        // 0.5.
        EXPECT_NEAR(glm::distance(rider.Position(), spline.PositionAt(distance + 0.5f)), 0.5f, 0.005f);
    }

    cursor.SetDistance(spline.Length() / 2);
    EXPECT_TRUE(IsNear(rider.Position(), {110, 6}));
    EXPECT_FLOAT_EQ(cursor.DistanceRatio(), 0.5f);
    // A distance past the end is held at the end, 100 + 2 * 10 = 120.
    cursor.SetDistance(1000);
    EXPECT_TRUE(IsNear(rider.Position(), {120, 0}));
    EXPECT_EQ(cursor.DistanceRatio(), 1);
}

}  // namespace
}  // namespace brevanta
