/*
 * Checks what the sound manager sends to the audio output, by the names of the clips played, and
 * how its two sources behave when muted.
 */
#include "core/sound/sound_manager.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace brevanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundManagerTest : public EngineTest {
protected:
    // Taking the names empties the list, so each expectation sees just what was played since the
    // last one.
    static std::vector<std::string> Heard() { return Current<AudioOutput>().TakePlayed(); }

    SoundManager& sound = AddSoundManager();
};

TEST_F(SoundManagerTest, MutedEffectsAreNotPlayedButTheLoopCanStillBeStopped) {
    PlaySound(&SoundManager::claimRandOrderSound);
    sound.PlayPositioningSound();
    sound.PositioningSound(0.25f);
    EXPECT_THAT(Heard(), ElementsAre("claim_rand_order", "positioning_decor"));

    sound.SetMuteSound(true);
    sound.PlayButtonSound();
    sound.PlayPositioningSound();
    sound.PositioningSound(1);
    EXPECT_THAT(Heard(), IsEmpty());
    // The volume is still that of the call before muting, so the muted call with 1 changed
    // nothing.
    EXPECT_EQ(sound.positioningAudioSource->Volume(), 0.25f);
    sound.StopPositioningSound();
    EXPECT_FALSE(sound.positioningAudioSource->IsPlaying());
}

TEST_F(SoundManagerTest, MusicRunsOnThroughMutingAndOddRequests) {
    sound.CreateMusicTheme(sound.listMergeAudio, 5);
    sound.SetMuteMusic(true);
    EXPECT_TRUE(sound.musicAudioSource->IsMuted());
    sound.SetMuteMusic(false);
    // An empty playlist leaves the current music running, and as "factory" is heard once, unmuting
    // does not start it over.
    sound.CreateMusicTheme({}, 0);
    EXPECT_TRUE(sound.musicAudioSource->IsPlaying());
    EXPECT_THAT(Heard(), ElementsAre("factory"));
}

TEST_F(SoundManagerTest, APlaylistGoesRound) {
    // The routine steps on before it plays: from index 0 it goes to get_gem at 1, then wraps round
    // to popup at 0.
    sound.StartRoutine(sound.playNextMusicTheme({sound.popupSound, sound.getGemSound}, 0));
    Wait(sound.popupSound->seconds + sound.getGemSound->seconds + 3 * kFrame);
    EXPECT_THAT(Heard(), ElementsAre("get_gem", "popup"));
}

}  // namespace
}  // namespace brevanta
