/*
 * Builds the leaderboard popup: a list under a tab, three notices that can take the list's place,
 * and the player's own row with a login or logout button. LeaderBoard receives the handles to the
 * list, the notices and the rows. OwnEntry looks after the player's row and refreshes it at the
 * start and whenever the account changes. The popup is built at each opening and destroyed on
 * closing, and it needs the factory's settings, which carry out login and logout.
 */
#include <cmath>

#include "core/service_center.h"
#include "factory/factory_scene_ui.h"
#include "factory/settings_popup.h"
#include "online/leader_board.h"
#include "online/pictures.h"
#include "online/plain_text.h"
#include "online/profile_popup.h"
#include "online/social/fb_manager.h"
#include "platform/stand_ins/test_game_service.h"
#include "scenes/online/factory_online.h"
#include "ui/kit/kit.h"
#include "ui/number_text.h"

namespace brevanta {
namespace {

using namespace kit;

constexpr Vec2 kRow{964, 92};
constexpr Place kList{{0, 62}, {1020, 520}};

// Makes both the list's row and the player's own, so their columns match and only the plate
// differs. The texts start empty and are filled through the item's handles.
TabbarItem& AddRow(Object& parent, std::string name, std::string_view plate, Vec2 at) {
    Object& row = Plate(parent, std::move(name), plate, {at, kRow}).Owner();
    TabbarItem& item = row.Add<TabbarItem>();
    item.idBg = Picture(row, "idBg", "online/place", {{62, 0}, {88, 88}, kLeft});
    item.idText = Caption(row, "idText", "", {{62, 3}, {76, 44}, kLeft}, {32});
    Object& star = Picture(row, "Star", IconPath("star"), {{156, 3}, {66, 66}, kLeft}).Owner();
    // A child of the star, so the number stays centred on it wherever the star is moved.
    item.levelText = Caption(star, "levelText", "", {{0, -3}, {52, 36}}, {26});
    item.nameText = Label(row, "nameText", "", {{410, 2}, {400, 56}, kLeft}, {38, kLeft});
    item.houseValueText = Label(row, "houseValueText", "", {{-220, 2}, {270, 56}, kRight}, {38, kRight});
    Picture(row, "House", IconPath("house"), {{-48, 3}, {56, 56}, kRight});
    return item;
}

/// Keeps the player's own row, and the way to log in or out, in step with the account.
class OwnEntry : public Component {
public:
    Handle<TabbarItem> row;
    Handle<Image> avatar;
    Handle<Text> statusText;
    Handle<Object> loginButton, logoutButton;

private:
    void OnStart() override {
        FBManager::Instance()->accountChanged.Add(*this, [this] { Refresh(); });
        // The event tells of later changes only, so the first state has to be fetched here.
        Refresh();
    }

    void Refresh() {
        row->levelText->SetText(std::to_string(Player().houseValue.level));
        ShowPlainText(*row->nameText, ShownPlayerName());
        // Rounded down, so the shown value is never more than the player has: 1234.9 counts as
        // 1234.
        row->houseValueText->SetText(FormatDecimal(std::floor(Player().houseValue.value)));
        // The picture comes through a callback and may arrive after this method has ended. Until
        // then the avatar keeps the picture it had, at first the default one.
        StartRoutine(DownloadAvatar([this](SpriteRef picture) { avatar->sprite = std::move(picture); }));

        const bool isLoggedIn = Current<SocialNetwork>().IsLoggedIn();
        loginButton->SetActive(!isLoggedIn);
        logoutButton->SetActive(isLoggedIn);
        statusText->SetText(isLoggedIn ? "You are logged in." : "Log in to keep your factory safe.");
    }
};

void AddOwnEntry(Object& panel, LeaderBoard& board) {
    OwnEntry& entry = panel.Add<OwnEntry>();
    // The board and OwnEntry share this row. Refresh fills in level, name and value but leaves the
    // place number, idText, alone.
    entry.row = board.itemPLayer = AddRow(panel, "itemPLayer", "card_good", {-11, -260});
    entry.avatar = Avatar(entry.row->Owner(), "Avatar", "customers/player", {{62, 2}, {68, 68}, kLeft});
    entry.statusText = Label(panel, "statusText", "", {{-130, -372}, {700, 50}}, {34, kLeft, kSoftInk});

    SettingsPopup& settings = *FactorySceneUI::Instance()->settings;
    // Both buttons take the same place, which works because Refresh shows exactly one of them.
    const Place place{{350, -372}, {250, 92}};
    Button& login = TextButton(panel, "loginButton", "Log in", Tint::Green, place);
    login.onClick.Bind(settings, &SettingsPopup::LoginFB);
    entry.loginButton = login.Owner();
    Button& logout = TextButton(panel, "logoutButton", "Log out", Tint::Blue, place);
    logout.onClick.Bind(settings, &SettingsPopup::LogoutFB);
    entry.logoutButton = logout.Owner();
}

Tabbar& AddTabs(Object& panel) {
    Object& strip = Layer(panel, "Tabbar");
    Tabbar& tabbar = strip.Add<Tabbar>();
    Toggle& tab = Tab(strip, "Friends", "Friends", {{-366, 352}, {240, 72}}, true);
    tab.onChanged.Bind(tabbar, &Tabbar::TabbarHasChanged);
    Label(strip, "Column", "House value", {{370, 346}, {200, 40}}, {28, kRight, kSoftInk});
    // The cast gives null for any other service, so the notice appears only when the current one
    // is the test service.
    if (dynamic_cast<TestGameService*>(&Current<GameService>())) {
        Label(strip, "Notice", "Test service, made-up players", {{10, 346}, {460, 40}},
              {26, kCenter, kSoftInk});
    }
    // The three lists belong together by index: entry 0 is the tab, its object and its scroll
    // view. Another tab needs an entry in each.
    tabbar.tabs = {tab};
    tabbar.tabsItem = {tab.Owner()};
    tabbar.scrollView = {ScrollList(strip, "List", kList, ScrollView::Direction::Vertical, 8)};
    // The tab was switched on before the handler was bound, so the handler is called by hand once.
    // It has to wait until the lists above are filled.
    tabbar.TabbarHasChanged();
    return tabbar;
}

Object& AddNotice(Object& panel, std::string name, std::string_view icon, std::string heading,
                  std::string text) {
    // It has the list's own place and starts hidden, so a notice can stand in for the list.
    Object& notice = Hidden(Box(panel, std::move(name), kList));
    Bob(Picture(notice, "Icon", IconPath(icon), {{0, 90}, {260, 164}}).Owner(), {0, 12}, 0.9f);
    Label(notice, "Heading", std::move(heading), {{0, -56}, {860, 60}}, {46});
    Label(notice, "Text", std::move(text), {{0, -118}, {900, 46}}, {32});
    return notice;
}

}  // namespace

void OpenLeaderboard(Object& parent) {
    const PopupParts frame = PopupFrame(parent, "leaderboardPopup", "Leaderboard", {1120, 930});
    frame.close.onClick.Bind(frame.root, &Object::Destroy);
    Object& panel = frame.panel;

    LeaderBoard& board = frame.root.Add<LeaderBoard>();
    board.tabbar = AddTabs(panel);
    // A hidden row at the origin, handed to the board as its tabbarItem. It is not one of the
    // shown entries.
    board.tabbarItem = Hidden(AddRow(panel, "Row", "card", {0, 0}).Owner());
    board.firstPlaceSprite = LoadSprite("online/medal_1");
    board.secondPlaceSprite = LoadSprite("online/medal_2");
    board.thirdPlaceSprite = LoadSprite("online/medal_3");
    board.loadingNotice =
        AddNotice(panel, "loadingNotice", "globe", "Asking around...", "The scores are on their way.");
    board.emptyNotice =
        AddNotice(panel, "emptyNotice", "podium", "The podium is free", "Nobody has a score here yet.");
    board.failureNotice = AddNotice(panel, "failureNotice", "online/cloud", "The scores are out of reach",
                                    "Your factory is fine. Please look again later.");
    AddOwnEntry(panel, board);
    // Shown last: OwnEntry's start uses its row, avatar, text and buttons at once, so these
    // handles must be set by then.
    frame.root.SetActive(true);
}

}  // namespace brevanta
