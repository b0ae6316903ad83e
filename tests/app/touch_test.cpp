#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/window/input_events.h"
#include "support/engine_test.h"

namespace {

constexpr SDL_TouchID kTouchScreen = 1;
constexpr SDL_TouchID kTouchpad = 2;

}  // namespace

/// SDL has no way to add a touch device, so this takes the place of its function in the test program.
SDL_TouchDeviceType SDL_GetTouchDeviceType(SDL_TouchID device) {
    return device == kTouchScreen ? SDL_TOUCH_DEVICE_DIRECT : SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE;
}

namespace brevanta {
namespace {

/// In a square window, with a bar of 210 above and below the picture. `place` is in fractions of the window.
std::optional<InputEvent> Finger(SDL_EventType type, int finger, Vec2 place,
                                 SDL_TouchID device = kTouchScreen) {
    SDL_Event event{};
    event.tfinger.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = finger;
    event.tfinger.x = place.x;
    event.tfinger.y = place.y;
    return ToInputEvent(event, {960, 960});
}

TEST(TouchScreen, TwoFingersArriveApartAtTheirPointsOfTheScreen) {
    Input input;
    input.Push(Finger(SDL_FINGERDOWN, 5, {0.25f, 0.25f}).value());
    input.BeginFrame();
    input.Push(Finger(SDL_FINGERDOWN, 6, {0.5f, 0.5f}).value());
    input.Push(Finger(SDL_FINGERMOTION, 6, {0.75f, 0.5f}).value());
    input.BeginFrame();
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_TRUE(IsNear(input.Primary().position, {480, 1020}, 1));
    EXPECT_TRUE(IsNear(input.Touches()[1].delta, {480, 0}, 1));

    input.Push(Finger(SDL_FINGERUP, 5, {0.25f, 0.1f}).value());
    input.BeginFrame();
    EXPECT_TRUE(input.Primary().wentUp) << "a finger may be lifted over a bar";
    EXPECT_EQ(input.Touches().size(), 1u);
}

TEST(TouchScreen, NeitherABarNorATouchpadPresses) {
    EXPECT_FALSE(Finger(SDL_FINGERDOWN, 5, {0.5f, 0.1f}));
    EXPECT_FALSE(Finger(SDL_FINGERDOWN, 5, {0.5f, 0.5f}, kTouchpad));
}

}  // namespace
}  // namespace brevanta
