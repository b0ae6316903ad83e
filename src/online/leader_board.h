#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/gfx/image.h"
#include "engine/text/text.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "online/game_service/records.h"

namespace brevanta {

/// A strip of tabs, each named after the leaderboard that its list shows. The three lists are indexed alike.
class Tabbar : public Component {
public:
    void TabbarHasChanged();

    std::vector<Handle<Object>> tabsItem;
    std::vector<Handle<Toggle>> tabs;
    std::vector<Handle<ScrollView>> scrollView;
};

/// One row of a leaderboard.
class TabbarItem : public Component {
public:
    Handle<Text> idText;
    Handle<Image> idBg;
    Handle<Text> levelText;
    Handle<Text> nameText;
    Handle<Text> houseValueText;
};

/// The friends' leaderboard. It asks the game service once, when it is first shown.
class LeaderBoard : public Component {
public:
    /// An entry whose board has no tab is left out.
    void AddItem(std::string_view tab, SpriteRef orderSprite, int orderNumber, int level,
                 std::string_view name, double houseValue);
    void SetPlayerData(int orderNumber, int level, std::string_view name, double houseValue);
    void actionKivClientResponse(const KivClientResponse& reply);

    Handle<Tabbar> tabbar;
    Handle<TabbarItem> itemPLayer;
    /// The badges of the first, second and third place.
    SpriteRef firstPlaceSprite, secondPlaceSprite, thirdPlaceSprite;
    /// The inactive row that is copied for each entry.
    Handle<Object> tabbarItem;
    /// One of these stands in the list while it has no rows.
    Handle<Object> loadingNotice, emptyNotice, failureNotice;

    std::optional<KivClientResponse> response;

private:
    void OnStart() override { GetDataFromServer(); }
    void GetDataFromServer();
    [[nodiscard]] SpriteRef BadgeOf(int rank) const;
    void ShowNotice(const Object* notice);

    RoutineId patience_;
    int rowCount_ = 0;
};

}  // namespace brevanta
