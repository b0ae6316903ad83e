#pragma once

#include <string_view>
#include <vector>

#include "core/single_instance.h"
#include "engine/widgets/scroll_view.h"
#include "shop/achievement_row.h"

namespace brevanta {

/// The list of achievements, where their tiers are claimed. Its own object stays active, so it can be reached
/// while the popup is closed.
class AchievementPopup : public SingleInstance<AchievementPopup> {
public:
    /// Opens the list, or refreshes it.
    void ShowPopup();
    /// The same without reporting an opening.
    void SelfShow();
    void ClosePopup();
    [[nodiscard]] bool IsShowing() const { return popup->IsActive(); }

    void ShowPanelAdsFreeGem() { onFreeGemsWanted.Raise(); }

    /// The claim button of the row with this achievement id. Null until the popup has been opened.
    [[nodiscard]] Object* GetAchievementTransform(std::string_view transformName) const;
    /// Makes the first tier of producing wood claimable, as the tutorial cannot go on without it.
    void RecheckAchievement1();

    Handle<Object> popup;
    Handle<Text> totalCountText;
    Handle<ScrollView> list;
    /// The rows are copies of it, made at the first opening.
    Handle<AchievementRow> rowTemplate;

    /// The row that offers gems for a video, and how many.
    Handle<Object> adsItem;
    Handle<Text> adsText;
    Event<> onFreeGemsWanted;

    // These two play when they are switched on.
    Handle<Object> getGemFx;
    Handle<Object> getBoosterFx;
    Handle<Text> getGemText;

private:
    void MakeRows();
    void OrderRows();
    void PlaceAdsItem();
    void ScrollTo(const Object& row);

    void Claim(std::size_t index);
    void PayGems(int gems, const AchievementRow& row);
    void PayBooster(const AchievementReward& tier, const AchievementRow& row);

    /// In the table's order.
    std::vector<Handle<AchievementRow>> rows_;
    /// The next showing counts as an opening.
    bool firstShow = true;
};

}  // namespace brevanta
