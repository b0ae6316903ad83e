#pragma once

#include <functional>

#include "engine/gfx/image.h"
#include "engine/text/text.h"

namespace brevanta {

/// What a room shows of the player: name and picture, coins and house value. A screen gives it only the
/// widgets that it has.
class RoomHud : public Component {
public:
    void UpdatePlayerAvatar(SpriteRef picture);
    void UpdatePlayerName(std::string_view playerName);
    /// Fetches the picture at the record's address, on this device or on the web. Without one nothing
    /// changes.
    Routine GetAvatar();

    void LoginFacebook();
    // The three kinds of invitation: a gift, a turn and a plea.
    void InviteFriend2();
    void InviteFriend3();
    void InviteFriend4();

    /// The coins and the name.
    void UpdateInfo();
    void UpdateHouseValue();
    void PlaySubCoinFx();
    /// A room has no effect for house value.
    void PlayAddHouseValueFx(const Object& /*fromTransform*/,
                             const std::function<void()>& /*addHouseValue*/) {}

    Handle<Image> playerAvatarImage;
    Handle<Text> playerNameText;
    Handle<Text> goldText;
    /// These three come together.
    Handle<Text> playerLevelText, playerExpText;
    Handle<Image> playerExpBarImage;
};

}  // namespace brevanta
