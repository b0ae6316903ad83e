/*
 * Plays clips through an output that makes no sound but keeps the volume of each voice now
 * playing. AudioSource talks to the output, and the tests compare the recorded map with what
 * should be heard. The output is provided before the source is created, as members are initialised
 * in the order of their declaration.
 */
#include <map>

#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace brevanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class WatchedOutput : public AudioOutput {
public:
    // Throws if the voice is not playing, so a volume sent to a stopped voice fails the test.
    void SetVolume(Voice voice, float volume) override { volumes.at(voice) = volume; }
    void Stop(Voice voice) override { volumes.erase(voice); }

    std::map<Voice, float> volumes;

private:
    void Start(Voice voice, const AudioClipRef&, bool, float volume) override { volumes[voice] = volume; }
};

class AudioTest : public EngineTest {
protected:
    WatchedOutput& output =
        static_cast<WatchedOutput&>(brevanta::Run::Provide<AudioOutput>(std::make_unique<WatchedOutput>()));
    AudioClipRef click = LoadAudioClip("button");
    AudioClipRef tune = LoadAudioClip("factory");
    AudioSource& source = Object::Create("Source").Add<AudioSource>();
};

TEST_F(AudioTest, AClipPlaysForItsLengthUnlessItLoops) {
    EXPECT_THROW(LoadAudioClip("none"), AssetError);
    EXPECT_GT(tune->seconds, 10);
    source.clip = click;
    source.Play();
    Wait(click->seconds / 2);
    EXPECT_TRUE(source.IsPlaying());
    // One and a half lengths have now passed.
    Wait(click->seconds);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    Wait(3 * click->seconds);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, MutingSilencesEveryVoiceWithoutRestartingIt) {
    source.clip = tune;
    source.SetVolume(0.5f);
    source.Play();
    source.PlayOneShot(click);
    source.SetMuted(true);
    // Started while muted, so it begins at volume 0 as the third voice.
    source.PlayOneShot(click);
    EXPECT_THAT(output.volumes, ElementsAre(Pair(1, 0), Pair(2, 0), Pair(3, 0)));
    source.SetMuted(false);
    // The same three voices are back at the source's volume. A voice that had been restarted would
    // appear under a new number.
    EXPECT_THAT(output.volumes, ElementsAre(Pair(1, 0.5f), Pair(2, 0.5f), Pair(3, 0.5f)));
    // Unmuting has added no clip to the list of those played.
    EXPECT_THAT(output.TakePlayed(), ElementsAre("factory", "button"));
}

TEST_F(AudioTest, ASourceSoundsOnlyWhileItIsLive) {
    source.clip = tune;
    // Set after the component was added, so it has started nothing yet and takes effect when the
    // object is enabled again below.
    source.playOnEnable = true;
    source.Play();
    source.Play();
    // A second Play does not add a second voice for the same source.
    EXPECT_EQ(output.volumes.size(), 1);
    source.Owner().SetActive(false);
    source.PlayOneShot(click);
    // Deactivating stopped the tune, and an inactive source starts no one-shot either.
    EXPECT_THAT(output.volumes, IsEmpty());
    source.Owner().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    source.Owner().Destroy();
    Frames();
    EXPECT_THAT(output.volumes, IsEmpty());
}

}  // namespace
}  // namespace brevanta
