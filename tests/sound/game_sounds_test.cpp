/*
 * Renders the game's effects and tunes and measures their samples, so that a source with a click,
 * an offset or too high a level fails here. RenderFolder gives the recordings by file stem, and
 * Loudness and ExpectNoSeam build on the measures from recording.h. Effects and tunes have rules
 * of their own, and the last test weighs one group against the other.
 */
#include <map>
#include <numeric>
#include <string>

#include <gtest/gtest.h>

#include "recording.h"

namespace brevanta {
namespace {

const std::filesystem::path kAudio = BREVANTA_AUDIO_SOURCES;
// The one effect that is checked for its seam instead of for soft edges.
const std::string kLoopingEffect = "positioning_decor";

std::map<std::string, Recording> RenderFolder(const std::string& folder) {
    std::map<std::string, Recording> sounds;
    for (const auto& entry : std::filesystem::directory_iterator(kAudio / folder)) {
        sounds.try_emplace(entry.path().stem().string(), entry.path());
    }
    // With an empty folder the loops of the tests would pass without checking anything.
    EXPECT_FALSE(sounds.empty());
    return sounds;
}

/// The level of the loudest twentieth of a second.
double Loudness(const Recording& sound) {
    double loudness = 0;
    // The windows overlap, starting every hundredth of a second. A sound no longer than one window
    // gives 0.
    for (double time = 0; time + 0.05 < sound.Seconds(); time += 0.01) {
        loudness = std::max(loudness, Rms(sound.Between(time, time + 0.05)));
    }
    return loudness;
}

/// The wave bends no more sharply across the seam than beside it, and the sound does not drop out there.
void ExpectNoSeam(Signal loop) {
    constexpr std::size_t kSide = 256;
    // The end comes first and the beginning after it, so the seam lies between indexes 255 and
    // 256. The loop needs at least 256 samples.
    std::vector<float> joined(loop.end() - kSide, loop.end());
    joined.insert(joined.end(), loop.begin(), loop.begin() + kSide);
    double across = 0;
    double beside = 0;
    for (std::size_t i = 1; i + 1 < joined.size(); ++i) {
        // The bend at i uses its two neighbours, so only 255 and 256 reach across the seam.
        double& sharpest = i == kSide - 1 || i == kSide ? across : beside;
        sharpest = std::max<double>(sharpest, std::abs(joined[i - 1] - 2 * joined[i] + joined[i + 1]));
    }
    EXPECT_LE(across, 1.5 * beside);
    // A loop that fades to silence would pass the check on bends, but not this one.
    EXPECT_GT(Rms(loop.last(kSide)), Rms(loop) / 10);
}

TEST(GameSounds, EffectsAreShortMonoAndSoftEdged) {
    for (const auto& [name, effect] : RenderFolder("effects")) {
        SCOPED_TRACE(name);
        ASSERT_EQ(effect.channels.size(), 1);
        const Signal samples = effect.channels[0];
        EXPECT_LT(effect.Seconds(), 3);
        EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size(), 0, 0.0005);
        if (name == kLoopingEffect) {
            ExpectNoSeam(samples);
        } else {
            EXPECT_LT(Peak(samples.first(8)), 0.005);
            EXPECT_LT(Peak(samples.last(64)), 0.0005);
        }
    }
}

TEST(GameSounds, TunesLoopWithoutASeamAfterFortyFiveSecondsOrMore) {
    for (const auto& [name, tune] : RenderFolder("music")) {
        SCOPED_TRACE(name);
        EXPECT_GE(tune.Seconds(), 45);
        EXPECT_EQ(tune.channels.size(), 2);
        for (const Signal samples : tune.channels) ExpectNoSeam(samples);
    }
}

TEST(GameSounds, MusicSitsUnderTheEffectsAndLeavesRoomForThree) {
    double musicPeak = 0;
    double musicLevel = 0;
    for (const auto& [name, tune] : RenderFolder("music")) {
        for (const Signal samples : tune.channels) {
            musicPeak = std::max(musicPeak, Peak(samples));
            musicLevel = std::max(musicLevel, Rms(samples));
        }
    }
    for (const auto& [name, effect] : RenderFolder("effects")) {
        // The worst case is the loudest tune with three copies of one effect peaking together:
        // with music at 0.25, each effect must stay below 0.25.
        EXPECT_LT(musicPeak + 3 * Peak(effect.channels[0]), 1) << name;
        EXPECT_GT(Loudness(effect), 1.5 * musicLevel) << name;
    }
}

}  // namespace
}  // namespace brevanta
