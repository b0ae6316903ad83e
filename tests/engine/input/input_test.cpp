/*
 * Feeds touch events into a queue and checks what each new frame makes of them. Pushed events show
 * once BeginFrame has run, and a release waits a frame if its press came in the same one.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace brevanta {
namespace {

using Phase = TouchEvent::Phase;

TEST(Input, ATapWithinOneFrameIsSeenAsAPressAndThenARelease) {
    Input input;
    input.Push(TouchEvent{Phase::Down, {10, 10}});
    input.Push(TouchEvent{Phase::Up, {12, 10}});
    input.BeginFrame();
    EXPECT_TRUE(input.Primary().wentDown && input.Primary().isHeld);
    input.BeginFrame();
    EXPECT_TRUE(input.Primary().wentUp && !input.Primary().isHeld);
    EXPECT_EQ(input.Primary().position, Vec2(12, 10));
}

TEST(Input, ASecondFingerNeverBecomesThePrimaryPointer) {
    Input input;
    input.Push(TouchEvent{Phase::Down, {10, 10}, 7});
    input.BeginFrame();
    input.Push(TouchEvent{Phase::Down, {50, 50}, 8});
    // Pushed together with the press, yet both count in one frame, so the delta is 60 - 50 = 10.
    input.Push(TouchEvent{Phase::Move, {60, 50}, 8});
    input.BeginFrame();
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_EQ(input.Touches()[1].delta, Vec2(10, 0));
    EXPECT_EQ(input.Primary().position, Vec2(10, 10));

    // Takes effect with the next frame, as a cancellation.
    input.ReleaseAll();
    input.BeginFrame();
    EXPECT_TRUE(input.Primary().wasCancelled);
    EXPECT_TRUE(input.Touches().empty());
}

}  // namespace
}  // namespace brevanta
