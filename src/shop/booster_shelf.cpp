/*
 * Sells booster cards for gems and shows each purchase flying to the player's list. `Init` makes a
 * card for every row that is on sale and remembers the pair, which `UpdateGem` goes through to set
 * the hint arrows when the gems change. `Buy` hands over the booster and takes the price at once;
 * `FlyIn` is decoration, after which the popup lists what is already owned.
 */
#include "shop/booster_shelf.h"

#include "core/preference_keys.h"
#include "core/purse.h"
#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "engine/anim/tween.h"
#include "factory/factory_scene_ui.h"
#include "platform/preferences.h"
#include "shop/booster_popup.h"
#include "tutorial/tutorial.h"
#include "ui/template_list.h"

namespace brevanta {

void BoosterShelf::OnStart() {
    Tracking().AddTracking(Player().gem, *this, &BoosterShelf::UpdateGem);
    Init();
}

void BoosterShelf::Init() {
    // `OnStart` calls this too, so whichever call comes second must not make the cards again.
    if (std::exchange(bStarted, true)) return;
    for (const Booster& row : Current<BoosterScriptable>().boosters) {
        // Craft boosters get no card here, even if their row can be bought.
        if (row.canBuy && KindOfBooster(row.id) != BoosterKind::Craft) AddCard(row);
    }
}

void BoosterShelf::AddCard(const Booster& row) {
    Object& object = boosterItemPref->Owner().Clone(boosterContent.Get());
    object.SetActive(true);
    // Goes to the front, so of two best rows the later one in the table comes first.
    if (row.best) object.SetSiblingIndex(0);

    BoosterCard& card = object.Require<BoosterCard>();
    // Made just to fill the card's face; the player is given nothing yet.
    card.Show(OwnedBooster(row));
    card.best->SetActive(row.best);
    card.number->SetText(FormatAmount(row.price));
    card.button->onClick.Add(*this, [this, &card, row] { Buy(card, row); });
    forSale_.push_back({card, row});
    if (!tutorial::IsDone()) tutorial::Offer(object);
}

void BoosterShelf::UpdateGem() {
    for (const auto& [card, row] : forSale_)
        card->arrow->SetActive(bHintBooster && Player().gem.value >= row.price);
}

void BoosterShelf::ShowBoosterHint() {
    bHintBooster = true;
    UpdateGem();
    ServiceCenter::Instance()->AnalyticTracking(TRACKINGEVENTS::TUT3_Completed);
}

void BoosterShelf::Buy(const BoosterCard& card, const Booster& row) {
    // Too few gems lead to the shop's question instead, before anything is given or taken. Having
    // exactly the price is enough.
    if (Player().gem.value < row.price) return FactorySceneUI::Instance()->ShowConfirmShopPanel();

    ServiceCenter& hub = *ServiceCenter::Instance();
    if (bHintBooster) hub.AnalyticTracking(TUTORIALTRACKINGEVENTS::Tutorial3_9);
    PlaySound(&SoundManager::buttonSound);
    AddBoosterHave(row.id);
    AddGems(-row.price);
    FlyIn(card);
    hub.AnalyticTracking("Buy_" + row.id);
    hub.AnalyticTracking(TRACKINGEVENTS::Buy_Booster_Card);
    if (tutorial::IsDone()) Current<Preferences>().SetInt(preference::kBoughtBooster, 1);
}

void BoosterShelf::FlyIn(const BoosterCard& card) {
    // In world units.
    constexpr float kJumpHeight = 0.5f;
    constexpr Vec2 kLandingOffset{0.5f, 0};
    constexpr float kJumpSeconds = 0.666f;
    constexpr Seconds kUntilListed{0.7};

    Object& copy = card.Owner().Clone(FactorySceneUI::Instance()->effects.Get());
    copy.name = "FlyingBooster";
    copy.SetAnchor({0.5f, 0.5f});
    copy.SetLocalPosition({0, 0});
    copy.Require<Image>().SetEnabled(false);
    const BoosterCard& face = copy.Require<BoosterCard>();
    for (Object* part : {&face.button->Owner(), &face.title->Owner(), face.best.Get()})
        part->SetActive(false);

    const Vec2 list = boosterPopup->haveScrollRect->Owner().Position();
    Tween::Jump(copy, list + kLandingOffset, kJumpHeight, kJumpSeconds).OnStop([&copy] { copy.Destroy(); });
    // Waits a little longer than the jump, 0.7 seconds against 0.666, so that the list changes
    // after the copy has landed.
    CallAfter(kUntilListed, [this] { boosterPopup->ShowPopup(BoosterPopup::kRefresh); });
}

}  // namespace brevanta
