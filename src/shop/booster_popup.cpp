/*
 * Lists the player's owned boosters, asks before one is used, and then either pays its coins or
 * starts it. `ShowOwned` fits the cards to the player's list and gives them buttons that lead to
 * `ShowDirectUsePopup`, whose own button leads to `Use`; that changes the player's list and
 * refreshes the cards. Between these steps a booster is known by its id alone and looked up again,
 * since the list may have changed meanwhile. Apart from that, `OnUpdate` counts down the cards of
 * running boosters, where the scene has a place for them.
 */
#include "shop/booster_popup.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/purse.h"
#include "core/record/time_text.h"
#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "factory/top_bar.h"
#include "shop/achievements.h"
#include "shop/shop_popup.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_manager.h"
#include "ui/duration_text.h"
#include "ui/template_list.h"

namespace brevanta {
namespace {

// Points into the player's list, so a stack is good only until that list changes.
struct Stack {
    const BoosterData* first;
    int count;
};

/// By id, in the order of their first appearance.
std::vector<Stack> StacksOf(const std::vector<BoosterData>& owned) {
    std::vector<Stack> stacks;
    for (const BoosterData& booster : owned) {
        const auto same =
            std::ranges::find(stacks, booster.id, [](const Stack& stack) { return stack.first->id; });
        if (same == stacks.end()) {
            stacks.push_back({&booster, 1});
        } else {
            ++same->count;
        }
    }
    return stacks;
}

// The coins are the card's seconds times the rate: 600 seconds at 50 coins a second promise
// 30,000.
std::string QuestionFor(const BoosterData& booster, double goldPerSecond) {
    if (!booster.directUse) return "Do you want to use this booster?";
    return fmt::format("You will get <color=lime>{}</color> coin for <color=lime>{}?</color>",
                       FormatAmount(booster.dRemainingSeconds * goldPerSecond),
                       WordedDuration(booster.dRemainingSeconds));
}

/// Out of its list at once, though it is destroyed only when the frame ends.
void Discard(Object& card) {
    card.SetActive(false);
    card.SetParent(nullptr);
    card.Destroy();
}

}  // namespace

void BoosterPopup::OnStart() {
    if (!tutorial::IsDone()) tutorial::Offer(*directUsePopup);
}

// A refresh also opens a panel that was closed; `effect` decides just the sound and the report,
// and the report is for a player who owns no booster.
void BoosterPopup::ShowPopup(int effect) {
    popup->SetActive(true);
    ShowOwned();
    if (effect != kOpening) return;
    PlaySound(&SoundManager::popupSound);
    if (Player().haveBoosters.empty()) {
        ServiceCenter::Instance()->AnalyticTracking(TRACKINGEVENTS::Popup_BoosterInfo_ButtonGetGem_Showed);
    }
}

void BoosterPopup::ShowOwned() {
    Object& list = *haveScrollRect->content;
    const std::vector<Stack> stacks = StacksOf(Player().haveBoosters);
    // The shop's tile is a child of the list too, and is not counted. With five children there are
    // four cards, so for three stacks the one at index 3 goes. `Discard` takes it out of the list
    // at once; if it stayed until the frame ends, the loop below would not stop.
    const auto cardCount = [&list] { return list.ChildCount() - 1; };
    while (cardCount() > std::ssize(stacks)) Discard(list.Child(cardCount() - 1));
    while (cardCount() < std::ssize(stacks)) {
        boosterItemPref->Owner().Clone(&list).SetActive(true);
        // Keeps the tile behind the new card, as the count above and the indexes below rely on the
        // cards coming first.
        shopItem->SetAsLastSibling();
    }

    for (int index = 0; const auto& [first, count] : stacks) {
        BoosterCard& card = list.Child(index++).Require<BoosterCard>();
        card.Show(*first);
        card.number->SetText(fmt::format("{} left", count));
        // Cards are reused by position and may now show another booster. Without the removal, one
        // tap would also ask about those shown here before. The new handler keeps a copy of the
        // id, because `first` may point nowhere once the player's list has changed.
        card.button->onClick.Remove(*this);
        card.button->onClick.Add(*this, [this, id = first->id] { ShowDirectUsePopup(id); });
    }
    hintText->SetText(stacks.empty() ? "You have none yet" : "Tap one, or drag it out");
}

void BoosterPopup::ClosePopup() {
    PlaySound(&SoundManager::buttonSound);
    popup->SetActive(false);
    PlaySound(&SoundManager::popupSound);
}

void BoosterPopup::ShowDirectUsePopup(const std::string& id) {
    const auto booster = std::ranges::find(Player().haveBoosters, id, &BoosterData::id);
    if (booster == Player().haveBoosters.end()) return;

    PlaySound(&SoundManager::actionSound);
    directUsePopup->SetActive(true);
    PlaySound(&SoundManager::popupSound);
    // Taken once and handed on to `Use`, so that the coins paid are those the question named, even
    // if the factory's rate changes while it is open.
    const double goldPerSecond = TopBar::GetCurrentGoldPerSec();
    directUseCard->Show(*booster);
    valueText->SetText(QuestionFor(*booster, goldPerSecond));
    directUseButton->onClick.Remove(*this);
    directUseButton->onClick.Add(*this, [this, id, goldPerSecond] { Use(id, goldPerSecond); });
}

void BoosterPopup::CloseDirectUsePopup() {
    PlaySound(&SoundManager::buttonSound);
    directUsePopup->SetActive(false);
    PlaySound(&SoundManager::popupSound);
}

void BoosterPopup::Use(const std::string& id, double goldPerSecond) {
    std::vector<BoosterData>& owned = Player().haveBoosters;
    const auto found = std::ranges::find(owned, id, &BoosterData::id);
    if (found == owned.end()) return CloseDirectUsePopup();
    // A copy, since erasing ends the life of the entry that `found` points to. One entry goes, and
    // others with the same id stay owned.
    const BoosterData booster = *found;
    owned.erase(found);

    if (booster.directUse) {
        AddCoins(booster.dRemainingSeconds * goldPerSecond);
    } else {
        StartBooster(booster);
    }
    ServiceCenter::Instance()->AnalyticTracking("Use_" + id);
    CloseDirectUsePopup();
    if (!tutorial::IsDone()) TutorialManager::Instance()->NextStep(&directUseButton->Owner());
    ShowPopup(kRefresh);
    CountAchievement(AchievementType::UseBoosterCard);
}

// Works by id, because `BoosterCard::Show` names the card's object after its booster.
Object* BoosterPopup::GetTutorialBoosterByName(std::string_view name) const {
    return haveScrollRect->content->Find(name);
}

void BoosterPopup::ShowBoosterShop() {
    ShopPopup::Open(ShopPopup::kBoosters);
    ServiceCenter::Instance()->AnalyticTracking(TRACKINGEVENTS::Popup_BoosterInfo_ButtonPlus_Tap);
}

void BoosterPopup::ShowBankShop() {
    ShopPopup::Open(ShopPopup::kBank);
    ServiceCenter::Instance()->AnalyticTracking(TRACKINGEVENTS::Popup_BoosterInfo_ButtonGetGem_Tap);
}

void BoosterPopup::OnUpdate() {
    if (!usingBoosterContent || !IsShowing()) return;
    for (int index = 0; index < usingBoosterContent->ChildCount(); ++index) {
        Object& card = usingBoosterContent->Child(index);
        const Object* end = card.Find("TimerHide");
        const Object* timer = card.Find("Timer");
        // A card with "+++" in its name is still waiting behind another, and does not count down
        // yet.
        if (card.name.find("+++") != std::string::npos || !end || !timer) continue;

        if (const double left = SecondsLeft(end->Require<Text>().GetText()); left > 0) {
            timer->Require<Text>().SetText(SpacedDuration(left));
        } else {
            EndRunningCard(card);
            // The ended card has left its parent, so the next one now has this index and would
            // otherwise be skipped.
            --index;
        }
    }
}

// Drops the booster from the player's running list, if the ticker has not done so already, and
// then its card. The card goes last, because its place among its siblings and its name are needed
// to find the successor: after "Booster_1.1", a card "Booster_1.1+++" takes the plain name, and
// `OnUpdate` begins to count it down.
void BoosterPopup::EndRunningCard(Object& card) {
    std::vector<BoosterData>& running = Player().usingBoosters;
    const auto entry = std::ranges::find(running, card.name, &BoosterData::id);
    if (entry != running.end()) running.erase(entry);

    // A card that was waiting behind this one takes over.
    for (int index = card.SiblingIndex() + 1; index < usingBoosterContent->ChildCount(); ++index) {
        Object& later = usingBoosterContent->Child(index);
        if (!later.name.starts_with(card.name)) continue;
        later.name = card.name;
        break;
    }
    Discard(card);
}

}  // namespace brevanta
