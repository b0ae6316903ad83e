/*
 * Checks the splitting of a decor id into name and theme, the random choice of rooms from a style,
 * and the turning of moments into text and back into seconds. The id cases are a plain table,
 * while the rooms and times run on the engine fixture, where Wait moves the clock.
 */
#include <set>
#include <stdexcept>

#include "core/record/decor_id.h"
#include "core/record/order_tables.h"
#include "core/record/time_text.h"
#include "support/engine_test.h"

namespace brevanta {
namespace {

using RecordHelpersTest = EngineTest;

TEST(DecorId, SplitsOffTheThemeOnlyBetweenParenthesesInOrder) {
    // A closed pair of parentheses is cut off even when it holds no usable number: "(2x)", "()"
    // and eleven nines all give theme 0. Reversed or unclosed parentheses stay part of the name.
    const std::pair<const char*, DecorId> cases[] = {
        {"Decor_2.10(1)", {"Decor_2.10", 1}},         {"Decor_1.4", {"Decor_1.4", 0}},
        {"Piece_1.4(2x)", {"Piece_1.4", 0}},          {"Decor_1.4()", {"Decor_1.4", 0}},
        {"Decor_1.4)2(", {"Decor_1.4)2(", 0}},        {"Decor_1.4(2", {"Decor_1.4(2", 0}},
        {"Decor_1.4(99999999999)", {"Decor_1.4", 0}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(DecorId::Parse(text), expected) << text;
    EXPECT_EQ(DecorId::Parse("Piece_12.7(3)").RoomNumber(), 12);
    EXPECT_EQ(DecorId::Parse("").RoomNumber(), 0);
}

TEST_F(RecordHelpersTest, AStyleYieldsEveryRoomOfItsFamiliesAndNoOther) {
    const StyleBigRoom style{1, {{"Attic", 2, 2}, {"Hall", 1, 3}}};
    std::set<std::string> rooms;
    // Both ends of a family's range count, so Attic 2 to 2 gives one room and Hall 1 to 3 gives
    // three. A hundred draws are plenty to meet all four.
    for (int i = 0; i < 100; ++i) rooms.insert(style.GetRandomStyleRoomData().GetRoomNameWithRandomIndex());

    EXPECT_EQ(rooms, (std::set<std::string>{"Attic2", "Hall1", "Hall2", "Hall3"}));
    EXPECT_THROW((void)StyleBigRoom{}.GetRandomStyleRoomData(), std::out_of_range);
}

TEST_F(RecordHelpersTest, TimeTextsCountDownAndUpButNeverBelowZero) {
    const std::string soon = TimeFromNow(1.5);
    EXPECT_EQ(soon, "2026-03-02T10:00:01.5");
    EXPECT_EQ(SecondsLeft(soon), 1.5);
    EXPECT_EQ(SecondsPassed(soon), 0);

    // Two seconds on, a moment set 1.5 ahead lies 0.5 back.
    Wait(2);
    EXPECT_EQ(SecondsLeft(soon), 0);
    EXPECT_NEAR(SecondsPassed(soon), 0.5, 1e-6);

    for (const char* unset : {"", "3/2/2026 10:00"}) {
        EXPECT_FALSE(IsTimeSet(unset));
        EXPECT_EQ(SecondsLeft(unset) + SecondsPassed(unset), 0);
    }
}

}  // namespace
}  // namespace brevanta
