#pragma once

#include "engine/base/event.h"
#include "engine/scene/object.h"

namespace brevanta {

/// The settings: the switches for sound and music, each shown as one of two buttons. They are not saved.
class SettingsPopup : public Component {
public:
    void ShowSettingPopup();
    void CloseSettingPopup();

    void SoundOn();
    void SoundOff() { MuteSound(true); }
    void MusicOn();
    void MusicOff() { MuteMusic(true); }

    void LoginFB();
    void LogoutFB();

    /// For developers: a fortune in coins.
    void CheatGold();

    Handle<Object> settingPopup;
    Handle<Object> soundOnButton, soundOffButton;
    Handle<Object> musicOnButton, musicOffButton;

    /// The social network's wrapper listens to these.
    Event<> onLoginWanted, onLogoutWanted;

private:
    void MuteSound(bool mute);
    void MuteMusic(bool mute);
    void ShowSwitches();
};

}  // namespace brevanta
