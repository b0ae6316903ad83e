/*
 * Starts the factory scene's parts in a fixed order and offers shared services to the rest of the
 * scene: closing popups, muting for the story, locking the map's panning and reporting taps.
 * OnStart calls each part in turn, so a part can rely only on those started before it.
 * HideAllPopup knows no popup itself; it raises the events that were bound through OnHideAll.
 */
#include "factory/factory_scene_ui.h"

#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "engine/gfx/canvas.h"
#include "engine/widgets/pointer.h"
#include "factory/invitations.h"
#include "factory/prestige/prestige_reward_popup.h"
#include "factory/top_bar.h"
#include "orders/order_panel.h"
#include "shop/achievements.h"
#include "shop/booster_ticker.h"
#include "shop/offers/offer_ladder.h"
#include "shop/quest_panel.h"
#include "shop/rewards/free_gems.h"
#include "shop/rewards/gift_offer.h"
#include "shop/rewards/video_boosts.h"
#include "shop/rewards/visitors.h"
#include "ui/cameras/camera_panning.h"

namespace brevanta {
namespace {

void PlayFactoryMusic() {
    SoundManager& sound = *SoundManager::Instance();
    sound.CreateMusicTheme(sound.listMergeAudio, 0);
}

}  // namespace

void FactorySceneUI::OnStart() {
    PlayFactoryMusic();
    topBar->TrackRecord();
    // The selection is reset before the orders start, so they do not begin with one left from an
    // earlier visit.
    Player().currentSelectOrder = 0;
    orders->StartUp();
    topBar->Paint();
    // The routine is started on the ticker, so it belongs to that component and not to this one.
    boosterTicker->StartRoutine(boosterTicker->CheckBoosters());
    SeedAchievements();
    topBar->OnAchievementChanged();
    invitations->OfferLoginIfDue();
    videoBoosts->StartUp();
    freeGems->StartUp();
    giftOffer->StartUp();
    questPanel->Resume();
    visitors->StartUp();
    prestigeRewardPopup->CheckPrestige();
    offerLadder->Start();
}

void FactorySceneUI::HideAllPopup() {
    // The map is sorted by its key, so the events are raised in the order of the enum, from
    // NewMachine to Map. A popup for which OnHideAll was not called has no entry and is passed
    // over.
    for (const auto& [popup, close] : closers_) close.Raise();
}

void FactorySceneUI::ShowStory() {
    if (storyGameobject) storyGameobject->SetActive(true);
    // The sound goes off even when there is no story object to show.
    MuteStory(true);
}

// Both sources are on again afterwards, whatever the settings said before.
void FactorySceneUI::CloseStory() {
    if (storyGameobject) storyGameobject->SetActive(false);
    MuteStory(false);
}

void FactorySceneUI::MuteStory(bool mute) {
    const SoundManager& sound = *SoundManager::Instance();
    sound.musicAudioSource->SetMuted(mute);
    sound.soundAudioSource->SetMuted(mute);
}

void FactorySceneUI::ShowConfirmShopPanel() {
    LockPanning();
    confirmShopPanel->SetActive(true);
}

void FactorySceneUI::CloseConfirmShopPanel() {
    // Releases the lock taken by ShowConfirmShopPanel. Hiding the panel directly would leave that
    // lock in place.
    UnlockPanning();
    confirmShopPanel->SetActive(false);
}

Vec2 FactorySceneUI::GetOverlayPosition(const Object& rectangle) {
    return ScreenRect(rectangle).Center();
}

bool FactorySceneUI::IsPointerOverUIObject() {
    return Current<PointerRouter>().IsOverInterface();
}

void FactorySceneUI::CameraPanningMehtodRef(bool isLocked) {
    isLocked ? LockPanning() : UnlockPanning();
}

void FactorySceneUI::PlayButtonSound() {
    PlaySound(&SoundManager::buttonSound);
}

Routine FactorySceneUI::MoveInUI() {
    co_yield Seconds{0.1};
}

void FactorySceneUI::TrackingShop() {
    ServiceCenter::Instance()->AnalyticTracking(TRACKINGEVENTS::Button_Shop_ScreenFactory_Tap);
}

void FactorySceneUI::TrackingAddGem() {
    ServiceCenter::Instance()->AnalyticTracking(TRACKINGEVENTS::Add_Gem_ScreenFactory_Tap);
}

}  // namespace brevanta
