/*
 * Drives the cameras with a simulated pointer and keys, and compares where they come to rest. At
 * the starting zoom 100 pixels are one world unit, and a camera moves against the finger, so a
 * pull of 200 pixels to the left takes it 2 units to the right. CameraTest supplies the main
 * camera, and the fixtures built on it add either the factory's panning or the room's controller.
 * As the cameras ease towards their goal, most checks wait before they read a position.
 */
#include "engine/physics/collider.h"
#include "support/interface_test.h"
#include "ui/cameras/camera_controller.h"
#include "ui/cameras/camera_fitters.h"
#include "ui/cameras/camera_follow.h"
#include "ui/cameras/camera_panning.h"
#include "ui/kit/frames.h"

namespace brevanta {
namespace {

constexpr Vec2 kMiddle = kScreenSize / 2.f;

class CameraTest : public InterfaceTest {
protected:
    CameraTest() { camera.Owner().tag = Camera::kMainTag; }

    [[nodiscard]] Vec2 Position() const { return camera.Owner().Position(); }

    /// Moves the held pointer, and lets the camera catch up.
    void Pull(Vec2 to) {
        MoveTo(to);
        Wait(1.5);
    }

    Camera& camera = Object::Create("Camera").Add<Camera>();
};

class FactoryCameraTest : public CameraTest {
protected:
    FactoryCameraTest() { panning._clampCameraPos = {{-5, -4}, {5, 4}}; }

    CameraPanning& panning = camera.Owner().Add<CameraPanning>();
};

TEST_F(FactoryCameraTest, KeepsTheGrabbedPointUnderTheFingerWithinItsRectangle) {
    Press(kMiddle);
    Pull(kMiddle + Vec2{-200, 100});
    EXPECT_TRUE(IsNear(Position(), {2, -1}));
    // The goal would be (9, -5), which the rectangle cuts to (5, -4).
    Pull(kMiddle + Vec2{-900, 500});
    EXPECT_TRUE(IsNear(Position(), {5, -4}));
    // Still measured from the point first grabbed: the goal is (6, -3), so x stays at the edge
    // while y already comes back.
    Pull(kMiddle + Vec2{-600, 300});
    EXPECT_TRUE(IsNear(Position(), {5, -3}));
}

TEST_F(FactoryCameraTest, ALockStopsAnEaseAndUnlockingResumesIt) {
    // A single frame of dragging leaves the ease unfinished, so the lock catches the camera on its
    // way to (3, 0).
    Drag(kMiddle, kMiddle - Vec2{300, 0}, 1);
    LockPanning();
    const Vec2 frozen = Position();
    Drag(kMiddle, {0, 0});
    EXPECT_TRUE(IsNear(Position(), frozen));
    UnlockPanning();
    // The camera ends at the goal from before the lock; the drag made while locked has not changed
    // it.
    Wait(1);
    EXPECT_TRUE(IsNear(Position(), {3, 0}));
}

TEST_F(FactoryCameraTest, APressThatDidNotGrabTheMapNeverMovesIt) {
    // A press that did grab the map comes first, so a grab point left over from it would show as
    // movement below.
    Tap({100, 100});
    const auto expectStill = [this](const char* why) {
        Pull(kMiddle + Vec2{200, 0});
        Release(kMiddle + Vec2{200, 0});
        EXPECT_TRUE(IsNear(Position(), {0, 0})) << why;
    };

    // The lock is gone again before the pointer moves: what counts is the state at the moment of
    // the press.
    LockPanning();
    Press(kMiddle);
    UnlockPanning();
    expectStill("locked");

    panning.SetEnabled(false);
    Press(kMiddle);
    panning.SetEnabled(true);
    expectStill("disabled");

    kit::ScrollList(screen, "List", {.size = {600, 200}}, ScrollView::Direction::Horizontal);
    Press(kMiddle);
    expectStill("on a list");
}

TEST_F(FactoryCameraTest, GoesHomeForTheTutorialUnlessPanningIsForced) {
    Drag(kMiddle, kMiddle - Vec2{300, 0});
    panning.isTutorialMaskShowing = [] { return true; };
    // This drag has no effect while the mask shows, and the camera goes home from (3, 0).
    Drag(kMiddle, kMiddle - Vec2{300, 0});
    Wait(1);
    EXPECT_TRUE(IsNear(Position(), CameraPanning::kHome));

    // Forcing wins over the mask, which still shows.
    panning.SetIsCanPanning(true);
    Drag(kMiddle, kMiddle - Vec2{100, 0});
    Wait(1);
    EXPECT_TRUE(IsNear(Position(), {1, 0}));

    panning.isTutorialMaskShowing = nullptr;
    // Ending the force sends the camera home even with no mask to ask about.
    panning.SetIsCanPanning(false);
    Wait(1);
    EXPECT_TRUE(IsNear(Position(), CameraPanning::kHome));
}

/// The room is a collider that reaches 400 pixels from the middle of the screen.
class RoomCameraTest : public CameraTest {
protected:
    RoomCameraTest() {
        Object::Create("Room").Add<BoxCollider>(Vec2{8, 8});
        controller.orthoZoomSpeed = 0.01f;
        Frames();
    }

    /// From one distance between the fingers to another, 10 pixels in each frame.
    void Pinch(int from, int to) {
        // The two distances must lie a multiple of 10 apart. From 300 to 305 the second finger
        // would swing between 310 and 300 without end.
        const Vec2 thumb{200, 540};
        Press(thumb);
        Press(thumb + Vec2{from, 0}, 1);
        while (from != to) MoveTo(thumb + Vec2{from += from < to ? 10 : -10, 0}, 1);
        Release(thumb + Vec2{to, 0}, 1);
        Release(thumb);
    }

    CameraController& controller = camera.Owner().Add<CameraController>();
};

TEST_F(RoomCameraTest, PansOnlyWhenTheRoomItselfIsGrabbed) {
    // Three drags that must not count: one starts outside the room, one on a card that covers it,
    // and one while moving is turned off.
    Drag({100, 540}, kMiddle);
    Panel(screen, "Card", {1200, 540});
    Drag({1200, 540}, kMiddle);
    controller.turnOnMove = false;
    Drag(kMiddle, {100, 540});
    EXPECT_TRUE(IsNear(Position(), {0, 0}));

    controller.turnOnMove = controller.defaultMove;
    Press(kMiddle);
    Pull(kMiddle + Vec2{-100, 50});
    EXPECT_TRUE(IsNear(Position(), {1, -0.5f}));
}

TEST_F(RoomCameraTest, StopsAtTheEdgeAndComesBackAtOnce) {
    Press(kMiddle);
    Pull({0, 0});
    EXPECT_TRUE(IsNear(camera.ScreenToWorld(kScreenSize), controller.rightabovePos));
    // Unlike the factory's camera, this one does not make the finger first undo the distance it
    // went past the edge: 100 pixels back are 1 unit at once.
    Pull({100, 0});
    EXPECT_TRUE(IsNear(camera.ScreenToWorld(kScreenSize), controller.rightabovePos - Vec2{1, 0}));
}

TEST_F(RoomCameraTest, APinchZoomsWithinTheLimitsAndKeepsTheViewInside) {
    // 100 pixels at a speed of 0.01 take 1 off the size, in steps of 0.1 a frame.
    Pinch(300, 400);
    EXPECT_NEAR(camera.orthographicSize, 4.4f, 0.001f);
    Pinch(300, 1000);
    EXPECT_NEAR(camera.orthographicSize, 3.7f, 0.001f) << "the last whole step above a view 13 wide";

    // Zoomed in and pushed into the upper right corner, the camera has to move back while zooming
    // out, or the larger view would reach past the room.
    Drag(kMiddle, {0, 0}, 90);
    Pinch(1000, 100);
    EXPECT_NEAR(camera.orthographicSize, 7, 0.001f);
    EXPECT_LE(camera.ScreenToWorld(kScreenSize).x, controller.rightabovePos.x + 0.001f);
    EXPECT_LE(camera.ScreenToWorld(kScreenSize).y, controller.rightabovePos.y + 0.01f);

    controller.turnOnZoom = false;
    Pinch(300, 400);
    EXPECT_NEAR(camera.orthographicSize, 7, 0.001f);
}

TEST_F(RoomCameraTest, TheKeysZoomAndHWins) {
    Current<Input>().Push(KeyEvent{Key::J, true});
    Wait(1);
    EXPECT_NEAR(camera.orthographicSize, 3.8f, 0.001f);
    // J has not been released, so both keys are down from here.
    Current<Input>().Push(KeyEvent{Key::H, true});
    Wait(1);
    EXPECT_NEAR(camera.orthographicSize, 7, 0.001f);
}

TEST_F(CameraTest, TheRoomCameraWidensANarrowViewAndHoldsAnAxisWithoutRoom) {
    Object::Create("Room").Add<BoxCollider>(Vec2{8, 8});
    camera.orthographicSize = 4;
    CameraController& controller = camera.Owner().Add<CameraController>();
    // Leaves no height to move in, so the drag below may change x only.
    controller.rightabovePos.y = controller.leftdownPos.y;
    Frames();
    EXPECT_TRUE(IsNear(camera.ScreenToWorld({0, kMiddle.y}), {controller.originLeft.x, 0}));

    Drag(kMiddle, kMiddle + Vec2{100, 100});
    EXPECT_LT(Position().x, -0.5f);
    EXPECT_EQ(Position().y, 0);
}

TEST_F(CameraTest, FollowsTheMovementOfATargetRatherThanItsPlace) {
    Object& target = Object::Create("Target");
    target.SetPosition({50, 50});
    CameraFollow& follow = camera.Owner().Add<CameraFollow>();
    follow.SetTarget(target);
    follow.distaceToTargetX = 1;
    follow.fixY = true;
    Frames();
    // The target moves by (3, 10). The camera adds the distance of 1 to the 3 and, with y fixed,
    // ends at (4, 0), nowhere near the target itself.
    target.SetPosition({53, 60});
    Wait(2);
    EXPECT_TRUE(IsNear(Position(), {4, 0}));
}

TEST_F(CameraTest, KeepsItsWidthOnlyOnTheScreensThatItIsToldTo) {
    struct Case {
        bool less;
        float originalAspect, size;
    };
    const float aspect = camera.Aspect();
    // Keeping the width scales the size of 5 by originalAspect over the screen's aspect: twice the
    // aspect gives 10, half gives 2.5. `greater` is set in every case, yet the second stays at 5,
    // so `less` takes precedence.
    for (const Case& c : {Case{true, aspect * 2, 10},
                          {true, aspect / 2, 5},
                          {false, aspect * 2, 5},
                          {false, aspect / 2, 2.5f}}) {
        Build([&] {
            CameraSizeAspect& fitter = camera.Owner().Add<CameraSizeAspect>();
            fitter.originalSize = 5;
            fitter.originalAspect = c.originalAspect;
            fitter.less = c.less;
            fitter.greater = true;
        });
        EXPECT_FLOAT_EQ(camera.orthographicSize, c.size);
    }
}

TEST_F(CameraTest, ARectangleSizedByTheZoomHoldsTheSizeOfTheNearerEndBeyondTheRange) {
    Object& badge = screen.AddChild("Badge");
    badge.SetSizeDelta({100, 50});
    SizeByCamera& sizer = badge.Add<SizeByCamera>();
    sizer.camera = camera;
    sizer.defaultMinCameraSize = 2;
    sizer.defaultMaxCameraSize = 8;

    // The size runs from half at zoom 2 to full at zoom 8. Zoom 5 is halfway, so 100 becomes 75; 1
    // and 12 lie outside and take the size of the nearer end.
    for (const auto& [zoom, size] :
         {std::pair{1.f, Vec2{50, 25}}, {2.f, Vec2{50, 25}}, {5.f, Vec2{75, 37.5f}}, {12.f, Vec2{100, 50}}}) {
        camera.orthographicSize = zoom;
        Frames();
        EXPECT_TRUE(IsNear(badge.SizeDelta(), size)) << zoom;
    }
}

}  // namespace
}  // namespace brevanta
