/*
 * Builds the offers that reward watching a video: two output boosts and free gems. A side button
 * on the HUD opens an invitation popup, whose watch button calls on VideoBoosts or FreeGems; a
 * boost also gets its own congratulation popup, while free gems share the bank's. AddVideoOffers
 * puts both components on the controller's object and must run after the shop and achievement
 * popups are set there, because ConnectFreeGems dereferences them. The functions outside the
 * unnamed namespace are the shared pieces: popup, watch button and side button.
 */
#include <fmt/core.h>

#include "factory/factory_scene_ui.h"
#include "scenes/factory/hud.h"
#include "scenes/factory/video_reward_screens.h"
#include "shop/achievement_popup.h"
#include "shop/bank.h"
#include "shop/rewards/free_gems.h"
#include "shop/rewards/video_boosts.h"
#include "shop/shop_popup.h"
#include "ui/cameras/camera_panning.h"
#include "ui/kit/kit.h"

namespace brevanta {
namespace {

using namespace kit;

constexpr Place kFootButton{{0, 106}, {380, 108}, kBottom};

void AddBoostCongratulation(VideoBoosts::Offer& offer, Object& dialogs, int multiplier) {
    const PopupParts frame =
        PopupFrame(dialogs, fmt::format("x{}Congratulation", multiplier), "Full speed ahead!", {760, 700});
    Object& panel = frame.panel;
    Sunburst(panel, {{0, 140}, {320, 320}});
    Pulse(Picture(panel, "Picture", fmt::format("shop/x{}", multiplier), {{0, 140}, {220, 220}}).Owner());
    // The sentence is finished by the Duration caption below it, which starts empty and is kept as
    // congratulationText.
    Label(panel, "Message", fmt::format("Every machine makes {} times as much for", multiplier),
          {{0, -30}, {660, 48}});
    offer.congratulation = frame.root;
    offer.congratulationText = Caption(panel, "Duration", "", {{0, -106}, {400, 90}}, {72});
    Effect(panel, "Confetti", WhenShown(Confetti()), {0, 100});

    // Both buttons only deactivate the popup, so the same one can be shown again for the next
    // boost.
    for (Button* button :
         {&frame.close, &TextButton(panel, "okButton", "Great!", Tint::Green, kFootButton)}) {
        button->onClick.Bind(frame.root, &Object::SetActive, false);
    }
}

// `kind` picks the slot and goes to the handlers, while `multiplier` only shapes names, pictures
// and wording, so the caller must pass a matching pair. With 2 the names become x2Button and
// adsForX2Panel.
void AddBoostOffer(const FactoryStage& stage, VideoBoosts& boosts, VideoBoosts::Kind kind, int multiplier) {
    VideoBoosts::Offer& offer = boosts.offers[kind];
    const std::string sprite = fmt::format("shop/x{}", multiplier);

    // Every boost asks for the same HUD slot, so the buttons of two kinds would cover each other
    // if shown together.
    Button& button =
        SideButton(stage.hud, fmt::format("x{}Button", multiplier), sprite, "Boost", hud::kBoostSlot);
    button.onClick.Bind(boosts, &VideoBoosts::ShowPanelAdsForX, kind);
    offer.button = button.Owner();
    offer.invitation = button.Owner().Find("Text");
    // Cloning the button's word gives the timer the same style and place, so the two are
    // alternatives. This relies on IconButton naming that child "Text".
    Object& timer = offer.invitation->Clone(&button.Owner());
    timer.name = fmt::format("x{}TimerText", multiplier);
    offer.timerText = timer.Require<Text>();

    const VideoOfferParts popup =
        VideoOfferPopup(stage.dialogs, fmt::format("adsForX{}Panel", multiplier), "Output boost");
    Picture(popup.showcase, "Picture", sprite, {.size = {240, 240}});
    WatchButton(popup.frame.panel, "watchButton").onClick.Bind(boosts, &VideoBoosts::ShowAdsForX, kind);
    offer.panel = popup.frame.root;
    offer.descText = popup.description;

    AddBoostCongratulation(offer, stage.dialogs, multiplier);
}

void AddFreeGems(const FactoryStage& stage, FreeGems& gems) {
    Button& button = SideButton(stage.hud, "freeGemButton", "shop/tv", "Gems", hud::kFreeGemSlot);
    button.onClick.Bind(gems, &FreeGems::ShowPanelAdsForFreeGem);
    gems.freeGemButton = button.Owner();

    const VideoOfferParts popup = VideoOfferPopup(stage.dialogs, "adsForFreeGemPanel", "Free gems");
    Picture(popup.showcase, "Picture", "shop/tv", {.size = {240, 240}});
    popup.description.SetText(
        "Watch a short video and get <color=lime>free gems</color>, as often as you like!");
    gems.adsForFreeGemPanel = popup.frame.root;
    gems.freeGemText = Caption(popup.showcase, "freeGemText", "", {{220, -60}, {180, 100}}, {80, kLeft});

    // Both watch buttons land on kFootButton in the same panel and differ only in the method they
    // call. The component holds each one's object, so that the one fitting the way the panel was
    // opened can be shown.
    const auto confirm = [&](const char* name, void (FreeGems::*watch)()) -> Object& {
        Button& watchButton = WatchButton(popup.frame.panel, name);
        watchButton.onClick.Bind(gems, watch);
        return watchButton.Owner();
    };
    gems.adsForFreeGemButton = confirm("adsForFreeGemButton", &FreeGems::ShowAdsForFreeGem);
    gems.adsForFreeGemAchieButton =
        confirm("adsForFreeGemAchieButton", &FreeGems::ShowAdsForFreeGemAchievement);
}

// Reads the shop button, the bank and its congratulation widgets once, so they must all be in
// place by now. Payment by the bank then starts the wait for the next notice.
void ConnectFreeGems(FactorySceneUI& controller, FreeGems& gems) {
    ShopPopup& shop = *controller.shopPopup;
    gems.freeGemNotice = Badge(shop.shopButton->Owner(), "freeGemNotice");
    gems.freeGemCongratulation = shop.bank->freeGemCongratulation;
    gems.freeGemCongratulationText = shop.bank->freeGemCongratulationText;
    shop.bank->onFreeGemsPaid.Bind(gems, &FreeGems::StartWaitShowFreeGemNotice);

    AchievementPopup& achievements = *controller.achievementPopup;
    achievements.adsText->SetText(fmt::format("+{}", Current<PackTable>().freeValue));
    achievements.onFreeGemsWanted.Bind(gems, &FreeGems::ShowPanelAdsForFreeGemInAchie);
}

}  // namespace

VideoOfferParts VideoOfferPopup(Object& parent, std::string name, std::string title) {
    const PopupParts frame = PopupFrame(parent, std::move(name), std::move(title), {860, 760});
    // Closing does two things: it hides the popup and calls UnlockPanning, without which a lock on
    // the camera would outlast the popup.
    frame.close.onClick.Bind(frame.root, &Object::SetActive, false);
    frame.close.onClick.Bind(UnlockPanning);

    Sunburst(frame.panel, {{0, 156}, {340, 340}});
    Object& showcase = Bob(Box(frame.panel, "Showcase", {{0, 150}}), {0, 12}, 1);
    Image& board = Board(frame.panel, "Board", {{0, -100}, {740, 170}});
    return {frame, showcase,
            Paragraph(board.Owner(), "Description", "", {.size = {680, 140}}, {.size = 34, .color = kPaper})};
}

// Borrows the price button for its icon beside a text: the label stays empty and the price reads
// "Watch".
Button& WatchButton(Object& panel, std::string name) {
    const PriceButtonParts parts = PriceButton(panel, std::move(name), "", "video", Tint::Green, kFootButton);
    parts.price.SetText("Watch");
    return parts.button;
}

// Comes back hidden, so whoever keeps the button has to show it. The icon is resized to 86% of the
// button, 86 on a button of 100, and must be a child named "Icon".
Button& SideButton(Object& hud, std::string name, std::string_view sprite, std::string word, int slot) {
    Button& button =
        IconButton(hud, std::move(name), sprite, Tint::Teal, hud::SideSlot(slot), std::move(word));
    Object& icon = *button.Owner().Find("Icon");
    icon.SetSize(button.Owner().Size() * 0.86f);
    Pulse(icon, 1.06f);
    PopIn(button.Owner(), 0.4f);
    return Hidden(button);
}

// Each component is added before its widgets, since their callbacks bind to it.
void AddVideoOffers(const FactoryStage& stage) {
    FactorySceneUI& controller = stage.controller;
    controller.videoBoosts = controller.Owner().Add<VideoBoosts>();
    AddBoostOffer(stage, *controller.videoBoosts, VideoBoosts::kX2, 2);
    AddBoostOffer(stage, *controller.videoBoosts, VideoBoosts::kX5, 5);

    controller.freeGems = controller.Owner().Add<FreeGems>();
    AddFreeGems(stage, *controller.freeGems);
    ConnectFreeGems(controller, *controller.freeGems);
}

}  // namespace brevanta
