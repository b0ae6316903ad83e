/*
 * Builds the settings popup and the button on the HUD that opens it. Music and sound have two rows
 * each, one per state, laid over one another at the same height. The handles to these rows go to
 * SettingsPopup, which also takes their clicks, while the links below them lead mostly to
 * Invitations. The widgets are built once, when AddSettings runs, and from then on the bound
 * clicks drive the popup.
 */
#include "scenes/factory/settings_screen.h"

#include "factory/factory_scene_ui.h"
#include "factory/invitations.h"
#include "factory/settings_popup.h"
#include "platform/build_info.h"
#include "scenes/factory/hud.h"
#include "ui/kit/kit.h"

namespace brevanta {
namespace {

using namespace kit;

/// A whole row is the button, and it does the opposite of the state that it shows.
Object& AddSwitch(SettingsPopup& settings, Object& panel, const std::string& subject, std::string text,
                  bool isOn, float y, void (SettingsPopup::*turnOver)()) {
    // The state goes into the object's name, so "music" gives musicOnButton or musicOffButton.
    Button& button =
        Pressable(Plate(panel, subject + (isOn ? "OnButton" : "OffButton"), "card", {{0, y}, {640, 120}}));
    button.onClick.Bind(settings, turnOver);
    Object& row = button.Owner();
    Picture(row, "Icon", IconPath(subject + (isOn ? "" : "_off")), {{76, 2}, {80, 80}, kLeft});
    Label(row, "Text", std::move(text), {{0, 2}, {360, 60}}, {42, kLeft});
    Picture(row, "Switch", isOn ? "kit/toggle_on" : "kit/toggle_off", {.at = {-96, 2}, .anchor = kRight});
    return row;
}

void AddLinks(Object& panel, SettingsPopup& settings, Invitations& invitations) {
    Object& links = Row(panel, "Links", {{0, -110}, {640, 130}}, 90);
    const Place place{.size = {124, 124}};
    IconButton(links, "rateButton", "star", Tint::Purple, place, "Rate us")
        .onClick.Bind(invitations, &Invitations::Rate);
    Button& fanpage = IconButton(links, "fanpageButton", "heart", Tint::Blue, place, "Fan page");
    // This click has two handlers: one closes the settings popup and the other asks Invitations
    // for the fan page panel.
    fanpage.onClick.Bind(settings, &SettingsPopup::CloseSettingPopup);
    fanpage.onClick.Bind(invitations, &Invitations::ShowInviteFanpagePanel);
    IconButton(links, "photosButton", "camera", Tint::Pink, place, "Photos")
        .onClick.Bind(invitations, &Invitations::Instagram);
}

}  // namespace

void AddSettings(const FactoryStage& stage) {
    SettingsPopup& settings = stage.controller.Owner().Add<SettingsPopup>();
    stage.controller.settings = settings;
    IconButton(stage.hud, "settingButton", "settings", Tint::Blue, hud::kSettings)
        .onClick.Bind(settings, &SettingsPopup::ShowSettingPopup);

    const PopupParts frame = PopupFrame(stage.popups, "settingPopup", "Settings", {760, 680});
    Object& panel = frame.panel;
    settings.settingPopup = frame.root;
    frame.close.onClick.Bind(settings, &SettingsPopup::CloseSettingPopup);

    // Both music rows sit at y 190 and neither is hidden here, so the holder of the two handles
    // has to choose which one shows. The sound rows, at 54, are 136 lower, which leaves a gap of
    // 16 between rows 120 high.
    settings.musicOnButton =
        AddSwitch(settings, panel, "music", "Music", true, 190, &SettingsPopup::MusicOff);
    settings.musicOffButton =
        AddSwitch(settings, panel, "music", "Music", false, 190, &SettingsPopup::MusicOn);
    settings.soundOnButton = AddSwitch(settings, panel, "sound", "Sound", true, 54, &SettingsPopup::SoundOff);
    settings.soundOffButton =
        AddSwitch(settings, panel, "sound", "Sound", false, 54, &SettingsPopup::SoundOn);
    AddLinks(panel, settings, *stage.controller.invitations);
    Label(panel, "settingVersionText", "Version " + std::string(GameVersion()), {{0, 84}, {300, 40}, kBottom},
          {28, kCenter, kSoftInk});

    // In other builds the button is not created at all, rather than created and hidden.
    if (IsDeveloperBuild()) {
        IconButton(panel, "cheatGoldButton", "coins", Tint::Red, {{-96, 88}, {76, 76}, kBottomRight})
            .onClick.Bind(settings, &SettingsPopup::CheatGold);
    }
}

}  // namespace brevanta
