/*
 * Opens and closes the settings and switches the audio sources. The mute flags on the sources are
 * the only state: each change is made there, and ShowSwitches reads it back to pick the button of
 * each pair. Login and logout are only announced through events.
 */
#include "factory/settings_popup.h"

#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "ui/cameras/camera_panning.h"

namespace brevanta {

void SettingsPopup::ShowSettingPopup() {
    // Read afresh, as Story also changes the mute flags.
    ShowSwitches();
    LockPanning();
    settingPopup->SetActive(true);
    PlaySound(&SoundManager::popupSound);
}

void SettingsPopup::CloseSettingPopup() {
    UnlockPanning();
    settingPopup->SetActive(false);
    PlaySound(&SoundManager::popupSound);
}

void SettingsPopup::SoundOn() {
    // Unmuted first, so that the click that follows can be heard.
    MuteSound(false);
    PlaySound(&SoundManager::buttonSound);
}

void SettingsPopup::MusicOn() {
    MuteMusic(false);
    PlaySound(&SoundManager::buttonSound);
}

void SettingsPopup::LoginFB() {
    onLoginWanted.Raise();
    PlaySound(&SoundManager::buttonSound);
}

void SettingsPopup::LogoutFB() {
    onLogoutWanted.Raise();
    PlaySound(&SoundManager::buttonSound);
}

void SettingsPopup::CheatGold() {
    constexpr double kFortune = 3e14;
    Player().gold.value += kFortune;
    // Tells those who track gold, since the plain addition does not.
    Tracking().UpdateObject(Player().gold);
}

void SettingsPopup::MuteSound(bool mute) {
    const SoundManager& sound = *SoundManager::Instance();
    // Both sources change together, because ShowSwitches looks at only the first.
    sound.soundAudioSource->SetMuted(mute);
    sound.positioningAudioSource->SetMuted(mute);
    ShowSwitches();
}

void SettingsPopup::MuteMusic(bool mute) {
    SoundManager::Instance()->musicAudioSource->SetMuted(mute);
    ShowSwitches();
}

void SettingsPopup::ShowSwitches() {
    const SoundManager& sound = *SoundManager::Instance();
    soundOnButton->SetActive(!sound.soundAudioSource->IsMuted());
    soundOffButton->SetActive(sound.soundAudioSource->IsMuted());
    musicOnButton->SetActive(!sound.musicAudioSource->IsMuted());
    musicOffButton->SetActive(sound.musicAudioSource->IsMuted());
}

}  // namespace brevanta
