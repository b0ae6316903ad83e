#pragma once

#include <map>

#include "core/single_instance.h"
#include "engine/base/event.h"

namespace brevanta {

class AchievementPopup;
class Button;
class BoosterTicker;
class FreeGems;
class GiftOffer;
class Invitations;
class LevelUpPopup;
class MainHousePopups;
class NewMachinePopup;
class NewMaterialPanel;
class OrderPanel;
class OfferLadder;
class PrestigeRewardPopup;
class QuestPanel;
class SettingsPopup;
class ShopPopup;
class TopBar;
class UpgradeMachinePopup;
class VideoBoosts;
class Visitors;

/// The factory scene's controller. It owns the order in which the scene starts up and leads to the classes
/// that do the scene's work.
class FactorySceneUI : public SingleInstance<FactorySceneUI> {
public:
    /// The popups that `HideAllPopup` closes, in the order in which it does so.
    enum class Closable { NewMachine, UpgradeMachine, Craft, Shop, Map };

    void HideAllPopup();
    /// A popup's builder binds to this what closes the popup if it is open.
    Event<>& OnHideAll(Closable popup) { return closers_[popup]; }

    /// Tells the player that the gems are short, and offers the way to the shop.
    void ShowConfirmShopPanel();
    void CloseConfirmShopPanel();

    /// The middle of a rectangle of the scene as a position under the overlay, which is a screen point.
    [[nodiscard]] static Vec2 GetOverlayPosition(const Object& rectangle);
    [[nodiscard]] static bool IsPointerOverUIObject();
    void CameraPanningMehtodRef(bool isLocked);
    void PlayButtonSound();
    Routine MoveInUI();

    /// The tutorial's opening story. It plays with the sound off, and leaves both music and sound on.
    void ShowStory();
    void CloseStory();

    // The taps on the two ways into the shop.
    void TrackingShop();
    void TrackingAddGem();

    Handle<TopBar> topBar;
    Handle<OrderPanel> orders;
    Handle<SettingsPopup> settings;
    Handle<Invitations> invitations;
    Handle<LevelUpPopup> levelUpPopup;
    Handle<MainHousePopups> mainHousePopups;
    Handle<PrestigeRewardPopup> prestigeRewardPopup;
    Handle<NewMachinePopup> newMachinePopup;
    Handle<UpgradeMachinePopup> upgradeMachinePopup;
    Handle<NewMaterialPanel> materialUnlockPanel;
    Handle<VideoBoosts> videoBoosts;
    Handle<FreeGems> freeGems;
    Handle<GiftOffer> giftOffer;
    Handle<Visitors> visitors;
    Handle<AchievementPopup> achievementPopup;
    Handle<QuestPanel> questPanel;
    Handle<BoosterTicker> boosterTicker;
    Handle<ShopPopup> shopPopup;
    Handle<OfferLadder> offerLadder;

    Handle<Object> confirmShopPanel;
    /// May be empty.
    Handle<Object> storyGameobject;
    Handle<Button> openMapButton;
    /// The player asks for the shop's gems: by the plus beside the gems, or from `confirmShopPanel`.
    Event<> onGemShopWanted;

    /// Over the popups: where flying icons go.
    Handle<Object> effects;

private:
    void OnStart() override;
    static void MuteStory(bool mute);

    std::map<Closable, Event<>> closers_;
};

}  // namespace brevanta
