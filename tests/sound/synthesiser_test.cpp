/*
 * Gives short texts in the sound language to baker::RenderSound and checks the result by pitch,
 * level and length, or by the exact error message. Write puts the text into the fixture's only
 * file, replacing the one before, and returns the path to render.
 */
#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "recording.h"

namespace brevanta {
namespace {

// Two lines long, which matters for the line numbers expected of the mistakes below.
const std::string kBeep = "voice beep\n sine release=0.01\n";

class SynthesiserTest : public testing::Test {
protected:
    ~SynthesiserTest() override { std::filesystem::remove(file_); }

    const std::filesystem::path& Write(const std::string& text) {
        // The stream is a temporary, so the file is closed and complete before its path is
        // returned.
        std::ofstream(file_) << text;
        return file_;
    }

private:
    // The process number keeps test processes that run at the same time out of each other's file.
    std::filesystem::path file_ = testing::TempDir() + std::to_string(getpid()) + "-trial.sound";
};

TEST_F(SynthesiserTest, NotesSoundAtTheirPitchTimeLevelAndSide) {
    // At tempo 120 a beat lasts half a second. The phrase has 1 + 1 + 1.5 + 0.5 = 4 beats, or 2
    // seconds, so its repeat starts at 2, the rest at 4 and the last chord at 4.5.
    const Recording sound(Write("sound channels=2 tempo=120 peak=-6\n" + kBeep +
                                "phrase tune\n A4 - F#5:1.5? -:0.5 |\n"
                                "track beep pan=-1\n $tune*2 - Bb3+1000Hz??\n"));
    // A peak of -6 decibels is about 0.5, and each question mark lowers a note to about 0.56 of
    // its level.
    const double full = 0.5;
    const double soft = 0.28;
    const double softer = 0.16;
    const struct {
        double from, to, hertz, strength;
    } notes[] = {{0, 0.5, 440, full},     {1, 1.75, 739.99, soft},  {2, 2.5, 440, full},
                 {3, 3.75, 739.99, soft}, {4.5, 5, 233.08, softer}, {4.5, 5, 1000, softer}};
    for (const auto& [from, to, hertz, strength] : notes) {
        EXPECT_NEAR(Strength(sound.Between(from, to), hertz), strength, 0.01) << from << " s";
    }
    EXPECT_LT(Peak(sound.Between(0.53, 1)), 0.001);
    EXPECT_GT(Peak(sound.Between(1, 1.006)), 0.2);
    EXPECT_NEAR(sound.Seconds(), 5.03, 0.03);
    EXPECT_NEAR(Peak(sound.channels[0]), full, 0.005);
    EXPECT_EQ(Peak(sound.channels[1]), 0);
}

TEST_F(SynthesiserTest, HighHarmonicsDoNotFoldBack) {
    const Recording sound(Write("voice buzz\n saw harmonics=64 release=0.01\ntrack buzz\n 5000Hz\n"));
    EXPECT_GT(Strength(sound.Between(0, 1), 10000), 0.05);
    // The fifth harmonic, 25000 Hz, lies above half the sample rate and would come back at 44100 -
    // 25000 = 19100 Hz if it were not left out.
    EXPECT_LT(Strength(sound.Between(0, 1), kRate - 25000), 0.0001);
}

TEST_F(SynthesiserTest, ALoopsTailIsHeardOverItsBeginning) {
    const Recording sound(Write("sound loop=2\nvoice bell\n sine decay=3\ntrack bell at=1.5\n A4:0.5\n"));
    EXPECT_EQ(sound.Seconds(), 2);
    // Sixty decibels in three seconds is a factor of ten in each.
    EXPECT_NEAR(Rms(sound.Between(1.6, 1.9)) / Rms(sound.Between(0.6, 0.9)), 10, 0.2);
}

TEST_F(SynthesiserTest, NoiseIsTheSameEveryTime) {
    const auto& file = Write("voice hiss\n noise decay=0.1\ntrack hiss reverb=0.5\n 900Hz>2000Hz\n");
    EXPECT_EQ(baker::RenderSound(file), baker::RenderSound(file));
}

TEST_F(SynthesiserTest, MistakesNameFileAndLine) {
    // Each message follows the file's path directly. The last has no line number, because silence
    // is a fault of the whole sound.
    const std::pair<std::string, std::string> mistakes[] = {
        {"# A comment.\n\nC4", ":3: unknown heading 'C4'"},
        {"sound tempo=nan", ":1: tempo must be a number from 20 to 400, not 'nan'"},
        {"sound speed=2", ":1: unknown setting 'speed'"},
        {"voice hum\n sine gain=-3", ":2: a layer needs a decay or a release"},
        {"track flute", ":1: unknown voice 'flute'"},
        {kBeep + kBeep, ":3: there is already a voice 'beep'"},
        {kBeep + "track beep\n C4 H4", ":4: 'H4' is not a note"},
        {kBeep + "track beep\n $verse", ":4: unknown phrase 'verse'"},
        {kBeep + "track beep\n C4:4 |\n C4:3.5 |", ":5: bar 2 is 0.5 beats too short"},
        {"sound loop=2\n" + kBeep + "track beep\n C4*3", ":5: the track is longer than the loop"},
        {kBeep + "track beep\n -", ": makes no sound"},
    };
    for (const auto& [text, message] : mistakes) {
        const auto& file = Write(text);
        EXPECT_THAT([&] { baker::RenderSound(file); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq(file.string() + message)));
    }
}

}  // namespace
}  // namespace brevanta
