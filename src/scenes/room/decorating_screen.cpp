/*
 * Builds the panel of free decorating: three tabs with a scrolling list each, the shop button, and
 * the alerts and effects around it. Tabs report to the DecoratingPanel, which gets the tab, the
 * view and the content of each list and so can switch between them. The lists start hidden and
 * fill the same area, so one at a time can be seen.
 */
#include "scenes/room/decorating_screen.h"

#include "room/room_table.h"
#include "scenes/room/task_widgets.h"

namespace brevanta {
namespace {

using namespace kit;

constexpr Vec2 kDecoratingPanelSize{kRoomSize.x, kScreenSize.y - kRoomSize.y};

DecoratingPanel::List AddList(Object& panel, std::string tabName, std::string title, std::string viewName,
                              float x) {
    Toggle& tab = Tab(panel, std::move(tabName), std::move(title), {{x, 34}, {230, 80}, kTopLeft});
    // Taking 60 off both sides leaves a margin of 30 all round.
    ScrollView& list = ScrollList(panel, std::move(viewName), {.size = kDecoratingPanelSize - 60.f},
                                  ScrollView::Direction::Horizontal);
    // The values go into List by position: the tab, the view to show or hide, and the content that
    // holds the items.
    return {tab, Hidden(list.Owner()), list.content};
}

Object& AddAlert(Object& layer, std::string name, std::string text) {
    // Alerts hang on the layer and not on the panel, so they can be seen whatever the panel does.
    // The three use the same spot, so two shown together would overlap.
    Object& alert =
        PopIn(Hidden(Plate(layer, std::move(name), "pill", {{-150, -120}, {640, 84}, kTop}).Owner()));
    Picture(alert, "Icon", IconPath("alert"), {{56, 2}, {60, 60}, kLeft});
    Label(alert, "Text", std::move(text), {{34, 0}, {520, 56}}, {34, kCenter, kAlertInk});
    return alert;
}

}  // namespace

DecoratingPanel& AddDecoratingPanel(Object& layer, Camera& mainCamera, Camera& uiCamera) {
    Object& panel =
        AddEdgePanel(layer, "decorPanel", {kDecoratingPanelSize / 2.f, kDecoratingPanelSize, kBottomLeft});
    DecoratingPanel& decorating = panel.Add<DecoratingPanel>();
    decorating.decorPanel = panel;
    decorating.mainCamera = mainCamera;
    decorating.uiCamera = uiCamera;
    decorating.listDecorItemPref = AddCardOriginal(panel);

    // Tabs are 230 wide and 240 apart, which leaves a gap of 10 between them.
    decorating.decors = AddList(panel, "DecorTab", "Decor", "decorView", 160);
    decorating.flowers = AddList(panel, "MergeTab", "Flowers", "flowerView", 400);
    decorating.pieces = AddList(panel, "PiecesTab", "Pieces", "pieceView", 640);
    // The tab handlers outlive this function, so they copy a handle to the panel instead of
    // referring to anything local.
    const Handle<DecoratingPanel> self = decorating;
    decorating.decors.tab->onChanged.Bind([self](bool isOn) { self->DecorTabChanged(isOn); });
    decorating.flowers.tab->onChanged.Bind([self](bool isOn) { self->FlowerTabChanged(isOn); });
    decorating.pieces.tab->onChanged.Bind([self](bool isOn) { self->PieceTabChanged(isOn); });

    decorating.decorTabNotice = Badge(decorating.decors.tab->Owner(), "decorTabNotice");
    // Here the number itself is wanted and not the badge, so the text is taken as the badge's
    // first child. Require makes this depend on how Badge orders its children.
    decorating.pieceNumberText =
        Badge(decorating.pieces.tab->Owner(), "pieceNumber", "0").Child(0).Require<Text>();
    Button& shop = IconButton(panel, "shopButton", "shop", Tint::Pink, {{-90, 60}, {112, 112}, kTopRight});
    shop.onClick.Bind(decorating, &DecoratingPanel::ShowUpPanel);
    decorating.shopButtonNotice = Badge(shop.Owner(), "shopButtonNotice");

    decorating.coinLimitAlert = AddAlert(layer, "coinLimitAlert", "Not enough coins");
    decorating.flowerLimitAlert = AddAlert(layer, "flowerLimitAlert", "No room for more flowers");
    decorating.pieceLimitAlert = AddAlert(layer, "pieceLimitAlert", "No room for more pieces");
    decorating.buyItemFx = Effect(layer, "buyItemFx", Sparkles());
    decorating.customerRoot = Box(layer, "customerRoot", {{-150, 300}, {}, kBottomRight});
    return decorating;
}

}  // namespace brevanta
