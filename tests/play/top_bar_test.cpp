/*
 * Plays the factory's top bar and the popups around it: rolling amounts, level-up reward,
 * settings, story and invitations. The tests change the shared player record, announce the change
 * through Tracking().UpdateObject where something listens for it, and read labels, mute flags and
 * the camera lock after giving the animations time. An open popup holds the camera, so several
 * tests end by checking that it is free again.
 */
#include "factory/top_bar.h"

#include "core/record/time_text.h"
#include "core/sound/sound_manager.h"
#include "factory/invitations.h"
#include "factory/level_up_popup.h"
#include "platform/link_opener.h"
#include "platform/settings.h"
#include "play/factory_test.h"

namespace brevanta {
namespace {

using TopBarTest = FactoryTest;

TEST_F(TopBarTest, AmountsWaitASecondRollAndLandExactly) {
    Play({}, 100);
    const TopBar& bar = *Controller().topBar;
    Player().gold.value = 5000;
    Player().gem.value = 150'000;
    Tracking().UpdateObject(Player().gold);
    Tracking().UpdateObject(Player().gem);

    game->Wait(0.9);
    // At 0.9 seconds the old 100 still stands; at 1.4 the roll is under way, strictly between 100
    // and 5000.
    EXPECT_EQ(bar.goldText->GetText(), "100");
    game->Wait(0.5);
    const ServiceCenter& hub = *ServiceCenter::Instance();
    EXPECT_GT(hub.tempGold, 100);
    EXPECT_LT(hub.tempGold, 5000);
    // During the roll the label prints tempGem in plain digits; the short form, 150K, is expected
    // once it has settled.
    EXPECT_EQ(bar.gemText->GetText(), std::to_string(hub.tempGem));

    // A second change takes over from what is shown.
    Player().gold.value = 300;
    Tracking().UpdateObject(Player().gold);
    game->Wait(4.1);
    EXPECT_EQ(bar.goldText->GetText(), "300");
    EXPECT_EQ(bar.gemText->GetText(), "150K");
    // A roll interrupted midway must still end with the text at its plain scale.
    EXPECT_EQ(bar.goldText->Owner().Scale(), Vec2(1, 1));
}

TEST_F(TopBarTest, AnEntryAppearsAtItsLevel) {
    Play();
    Object& entry = Controller().effects->AddChild("Entry");
    Controller().topBar->ShowFromLevel(entry, 4);
    // The entry has to react to updates that come after ShowFromLevel: hidden at 3, shown at 4.
    for (int level : {3, 4}) {
        Player().houseValue.level = level;
        Tracking().UpdateObject(Player().houseValue);
        EXPECT_EQ(entry.IsActive(), level == 4);
    }
}

TEST_F(TopBarTest, ALevelUpPaysForEveryLevelOnceAndMayAskForARating) {
    Play();
    Player().level = 2;
    Player().houseValue.level = 5;
    // Three levels lie between 2 and 5. Their 30 gems are expected half a second later, before the
    // claim button is tapped.
    Controller().levelUpPopup->ShowIfLevelUp(true);
    game->Wait(0.5);
    EXPECT_EQ(Player().gem.value, 30);

    TapAndWait("levelUpPopup/Panel/claimButton");
    TapAndWait("inviteRatePanel/Panel/confirmButton");
    EXPECT_TRUE(Player().rated);
    EXPECT_EQ(Current<LinkOpener>().LastOpened(), Current<Settings>().storePageAddress);
    EXPECT_FALSE(IsCameraLocked());

    // Asking again must find nothing left to pay.
    Controller().levelUpPopup->ShowIfLevelUp();
    EXPECT_EQ(Player().gem.value, 30);
}

TEST_F(TopBarTest, TheSettingsSwitchSoundAndMusicApart) {
    Play();
    const SoundManager& sound = *SoundManager::Instance();
    TapAndWait("settingButton");
    EXPECT_TRUE(IsCameraLocked());
    // The buttons are named for the state they end: soundOnButton mutes, soundOffButton brings the
    // sound back.
    TapAndWait("soundOnButton");
    EXPECT_TRUE(sound.soundAudioSource->IsMuted() && sound.positioningAudioSource->IsMuted());
    EXPECT_FALSE(sound.musicAudioSource->IsMuted());
    TapAndWait("settingPopup/Panel/closeButton");
    EXPECT_FALSE(IsCameraLocked());

    TapAndWait("settingButton");
    TapAndWait("soundOffButton");
    TapAndWait("musicOnButton");
    EXPECT_FALSE(sound.soundAudioSource->IsMuted());
    EXPECT_TRUE(sound.musicAudioSource->IsMuted());
}

TEST_F(TopBarTest, TheStoryIsToldInSilenceAndBringsBothSoundsBack) {
    Play();
    const SoundManager& sound = *SoundManager::Instance();
    TapAndWait("settingButton");
    // Sound is switched off before the story, so the end checks more than a return to the earlier
    // state: both sources must be heard afterwards.
    TapAndWait("soundOnButton");
    TapAndWait("settingPopup/Panel/closeButton");

    FactorySceneUI& story = Controller();
    story.ShowStory();
    game->Wait(0.5);
    EXPECT_TRUE(story.storyGameobject->IsActiveInHierarchy());
    EXPECT_TRUE(sound.musicAudioSource->IsMuted() && sound.soundAudioSource->IsMuted());
    EXPECT_THROW(game->Tap("settingButton"), playtest::PlayError);

    story.CloseStory();
    EXPECT_FALSE(story.storyGameobject->IsActiveInHierarchy());
    EXPECT_FALSE(sound.musicAudioSource->IsMuted() || sound.soundAudioSource->IsMuted());
}

TEST_F(TopBarTest, TheSettingsInviteToTheFanPage) {
    Play();
    TapAndWait("settingButton");
    TapAndWait("fanpageButton");
    EXPECT_TRUE(Player().rated);
    EXPECT_TRUE(IsCameraLocked());
    // One close must free the camera, although two popups were opened in turn.
    TapAndWait("inviteFanpagePanel/Panel/closeButton");
    EXPECT_FALSE(IsCameraLocked());
}

TEST_F(TopBarTest, TheLoginIsOfferedFromFiveMinutesAfterTheTutorial) {
    Play();
    const auto isDue = [](std::string tutorialEnd, std::string id) {
        Player().tutorialDoneTimer = std::move(tutorialEnd);
        Player().fbid = std::move(id);
        return Invitations::IsLoginDue();
    };
    // No end time means no offer. At 299 seconds one is still missing, 300 is due, and a player
    // who already has an id is not asked.
    EXPECT_FALSE(isDue("", ""));
    EXPECT_FALSE(isDue(TimeFromNow(-299), ""));
    EXPECT_TRUE(isDue(TimeFromNow(-300), ""));
    EXPECT_FALSE(isDue(TimeFromNow(-300), "42"));
}

}  // namespace
}  // namespace brevanta
