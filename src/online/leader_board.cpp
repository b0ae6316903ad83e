/*
 * Asks the game service for a leaderboard and turns the answer into rows under the tab named after
 * each entry's board. Notices cover the other states: loading from the request on, then failure or
 * emptiness, and none once there are rows. The reply races a timer. If it comes first it stops the
 * timer; if it comes later it still fills the list and replaces the failure notice.
 */
#include "online/leader_board.h"

#include <algorithm>
#include <ranges>

#include "core/preference_keys.h"
#include "engine/base/log.h"
#include "online/game_service/kiv_game_client.h"
#include "online/plain_text.h"
#include "online/while_alive.h"
#include "platform/preferences.h"
#include "ui/number_text.h"

namespace brevanta {
namespace {

constexpr Color kChosenTab{0.6039216f, 0, 0, 1};
constexpr int kLastShownRank = 500;
constexpr int kPlacesWithBadge = 3;
/// More would hold the frame up.
constexpr int kMostRows = 1000;
/// A reply that makes no sense is never reported, so the screen stops waiting by itself.
constexpr double kPatienceSeconds = 10;

bool HasBadge(int rank) {
    return rank >= 1 && rank <= kPlacesWithBadge;
}

void Fill(TabbarItem& row, SpriteRef badge, int rank, int level, std::string_view name, double houseValue) {
    row.idText->SetText(rank > kLastShownRank ? ">500" : std::to_string(rank));
    // Rows beyond third place keep the background sprite they were copied with.
    if (HasBadge(rank)) row.idBg->sprite = std::move(badge);
    row.levelText->SetText(std::to_string(level));
    ShowPlainText(*row.nameText, name);
    row.houseValueText->SetText(FormatDecimal(houseValue));
}

}  // namespace

void Tabbar::TabbarHasChanged() {
    for (const Handle<Toggle>& tab : tabs) {
        const std::vector<Text*> labels = tab->Owner().GetAllInChildren<Text>();
        if (!labels.empty()) labels.front()->color = tab->IsOn() ? kChosenTab : kWhite;
    }
}

void LeaderBoard::AddItem(std::string_view tab, SpriteRef orderSprite, int orderNumber, int level,
                          std::string_view name, double houseValue) {
    const auto& tabs = tabbar->tabsItem;
    const auto found = std::ranges::find_if(tabs, [tab](const auto& item) { return item->name == tab; });
    if (found == tabs.end()) return;

    // The place of the tab also picks its scroll view, and `at` throws if that list is shorter.
    // The pattern row is inactive, so the copy has to be switched on.
    Object& row = tabbarItem->Clone(tabbar->scrollView.at(found - tabs.begin())->content.Get());
    row.SetActive(true);
    Fill(row.Require<TabbarItem>(), std::move(orderSprite), orderNumber, level, name, houseValue);
    ++rowCount_;
}

void LeaderBoard::SetPlayerData(int orderNumber, int level, std::string_view name, double houseValue) {
    Fill(*itemPLayer, BadgeOf(orderNumber), orderNumber, level, name, houseValue);
}

void LeaderBoard::actionKivClientResponse(const KivClientResponse& reply) {
    response = reply;
    StopRoutine(patience_);
    Log::Info("{}", reply.message);
    const auto* board = std::get_if<KivLeaderboardData>(&reply.data);
    if (!board) return ShowNotice(failureNotice.Get());

    // The request sets no limit, so the rows are capped here. The entries carry no level, and each
    // row is given 1.
    for (const KivLeaderboardItem& item : board->items | std::views::take(kMostRows)) {
        AddItem(item.leaderboardid, BadgeOf(item.rank), item.rank, 1, item.username, item.score);
    }
    // Only rows really made are counted, so a reply whose entries match no tab shows the empty
    // notice.
    ShowNotice(rowCount_ == 0 ? emptyNotice.Get() : nullptr);
}

void LeaderBoard::GetDataFromServer() {
    const std::string id = Current<Preferences>().GetString(preference::kSocialId);
    Log::Info("FB ID {}", id);
    ShowNotice(loadingNotice.Get());
    patience_ = CallAfter(RealSeconds{kPatienceSeconds}, [this] { ShowNotice(failureNotice.Get()); });
    KivGameClient::Instance()->GetLeaderboard(id, "Friends", "VN", false, KivGameClient::Order::LARGER, 0,
                                              WhileAlive(*this, &LeaderBoard::actionKivClientResponse));
}

SpriteRef LeaderBoard::BadgeOf(int rank) const {
    switch (rank) {
        case 1: return firstPlaceSprite;
        case 2: return secondPlaceSprite;
        case 3: return thirdPlaceSprite;
        default: return nullptr;
    }
}

// Null, passed when there are rows, turns all three notices off.
void LeaderBoard::ShowNotice(const Object* notice) {
    for (const Handle<Object>& each : {loadingNotice, emptyNotice, failureNotice})
        each->SetActive(each == notice);
}

}  // namespace brevanta
