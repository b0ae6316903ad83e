#pragma once

#include "core/record/materials.h"
#include "core/single_instance.h"
#include "engine/gfx/image.h"
#include "engine/text/text.h"
#include "ui/widgets/text_effects.h"

namespace brevanta {

/// The name that stands for the player: that of the social network, or else "Lily".
[[nodiscard]] std::string ShownPlayerName();

/// The player's card: name and picture, machines and stocks, and a few totals. It is filled whenever it
/// opens.
class ProfilePopup : public SingleInstance<ProfilePopup> {
public:
    [[nodiscard]] bool IsShowing() const { return Owner().IsActiveInHierarchy(); }
    void ShowPopup();
    void ClosePopup() { Owner().SetActive(false); }
    void LoginFacebook();
    void ShowLeaderboard() {}

    Handle<Image> avatarImage;
    Handle<Text> playerNameText;
    Handle<Object> loginFbButton, leaderboardButton;
    // The parent of each of these texts is the whole entry of its machine or material.
    PerMaterial<Handle<Image>> machineImages;
    PerMaterial<Handle<Text>> machineLevelTexts;
    PerMaterial<Handle<Text>> materialTexts;
    Handle<Text> pickupOrderText, deliveryOrderText, coinText, gemText, prestigeText, cityText, levelText;
    Handle<SpriteNumberText> marketText;

    bool IsGettingAvatar = false;

private:
    void OnInstanceCreate() override;
    void OnDisable() override { IsGettingAvatar = false; }
    Routine GetAvatar();

    void ShowMachines();
    void ShowTotals();
};

}  // namespace brevanta
