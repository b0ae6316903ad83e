/*
 * Builds the order panel on the HUD, with a tab for pickup orders and one for deliveries.
 * AddControllers puts all the logic components on the root first, and the functions after it hand
 * each component its widgets through OrderPanel, so that order must stay. The visible part is a
 * separate orderView below the root, which can be hidden while the components stay active. Both
 * headers are built into the same area, and OrderTabs holds the two for switching. The
 * controller's top bar must be set beforehand.
 */
#include "scenes/factory/order_panel_screen.h"

#include "factory/factory_scene_ui.h"
#include "factory/top_bar.h"
#include "orders/craft_decor_popup.h"
#include "orders/delivery_view.h"
#include "orders/extra_orders.h"
#include "orders/order_deadline.h"
#include "orders/order_panel.h"
#include "orders/order_tabs.h"
#include "orders/pickup_queue.h"
#include "orders/pickup_view.h"
#include "orders/shipment.h"
#include "scenes/factory/craft_screen.h"
#include "scenes/factory/hud.h"
#include "scenes/factory/order_popup_screens.h"
#include "scenes/factory/task_slots_screen.h"
#include "scenes/shipping_screen.h"
#include "ui/cameras/camera_panning.h"
#include "ui/kit/kit.h"

namespace brevanta {
namespace {

using namespace kit;

// The place and size of the tab in front. Both tab pictures are built at this size, and the one
// behind is scaled down to kBackTab.
constexpr Place kFrontTab{{-730, 16}, {124, 124}};
constexpr Place kBackTab{{-602, -2}, {86, 86}};
/// Under the tabs.
constexpr Place kFootLine{{-676, -84}, {252, 44}};
constexpr float kRightColumnX = 692;
/// The deadline's bar turns red below this part of its length.
constexpr float kUrgentFill = 0.2f;

// Makes the picture pressable, which is why AddTabs can require a Button on its object afterwards.
Image& AddTab(Object& view, std::string name, Vec2 at) {
    Image& face = Avatar(view, std::move(name), "orders/pickup", {at, kFrontTab.size});
    Pressable(face);
    return face;
}

// This button takes the back tab's place, as the delivery avatar does. The avatar is added later
// and lies on top, so the button can be seen and pressed only while the avatar is hidden.
void AddNewOrderButton(Object& view, OrderTabs& tabs) {
    Button& button = IconButton(view, "getNewOrder", "map", Tint::Teal, kBackTab);
    button.onClick.Bind(tabs, &OrderTabs::GetNewOrder);
    tabs.getNewOrder = button;
    Caption(button.Owner(), "Text", "Delivery", {{0, 10}, {116, 34}, kTop}, {25});

    Object& lock = Picture(button.Owner(), "Lock", "kit/icon/lock", {{0, 4}, {54, 54}}).Owner();
    Caption(lock, "Text", "Level " + std::to_string(TopBar::openMapUnlock), {{0, -40}, {110, 32}}, {24});
    tabs.mapLock = lock;
}

void AddTabs(Object& view, OrderTabs& tabs) {
    tabs.vNonOrderOrg = kFrontTab.at;
    tabs.vAvatarOrg = kBackTab.at;
    // This gives 86 / 124, about 0.69. A badge on the tab behind is scaled by the inverse, about
    // 1.44, so it appears at its normal size.
    tabs.backScale = kBackTab.size.x / kFrontTab.size.x;
    AddNewOrderButton(view, tabs);

    tabs.nonOrderImage = AddTab(view, "nonOrderImage", kFrontTab.at);
    Object& pickupTab = tabs.nonOrderImage->Owner();
    pickupTab.Require<Button>().onClick.Bind(tabs, &OrderTabs::OnPickupTab);
    tabs.orderInfoAvatar = AddTab(view, "orderInfoAvatar", kBackTab.at);
    Object& deliveryTab = tabs.orderInfoAvatar->Owner();
    deliveryTab.SetScale(tabs.backScale);
    deliveryTab.Require<Button>().onClick.Bind(tabs, &OrderTabs::OnDeliveryTab);

    // A badge is only seen on the tab behind, and makes up for that tab's scale.
    tabs.nonOrderMaterialNotice = Hidden(Badge(pickupTab, "nonOrderMaterialNotice"));
    tabs.orderMaterialNotice = Hidden(Badge(deliveryTab, "orderMaterialNotice"));
    tabs.nonOrderMaterialNotice->SetScale(1 / tabs.backScale);
    tabs.orderMaterialNotice->SetScale(1 / tabs.backScale);
    // A spare avatar in the front tab's place, without a picture and hidden until it is needed.
    tabs.avatarFirstOrder = Hidden(Avatar(view, "avatarFirstOrder", "", kFrontTab)).Owner();
}

/// Faint hollows for the cards to lie in.
void AddEmptyPlaces(Object& header, int count) {
    for (int i = 0; i < count; ++i)
        Plate(header, "Place", "inset", SlotPlace(i)).color = kWhite.WithAlpha(0.4f);
}

Object& AddPickupHeader(Object& view, OrderPanel& panel) {
    Object& header = Layer(view, "PickupHeader");
    Label(header, "Title", "Pickup orders", kFootLine, {32});
    AddEmptyPlaces(header, PickupQueue::nOrderMax);
    // Half of the slot count gives the middle slot: with five slots, numbered 0 to 4, it is slot
    // 2. An even count would put the hint right of the middle.
    Object& hint =
        Plate(header, "Hint", "pill", {SlotPlace(PickupQueue::nOrderMax / 2).at, {760, 84}}).Owner();
    Label(hint, "Text", "More customers are on their way!", {.size = {700, 60}}, {38, kCenter, kSoftInk});
    panel.pickup->emptyHint = hint;

    // The slots end at nOrderMax - 1, so this index is the place just after the last card, where
    // the stack of waiting orders cannot overlap one.
    Object& waiting = Box(header, "Waiting", {SlotPlace(PickupQueue::nOrderMax).at, {150, 170}});
    Picture(waiting, "Under", "orders/paper", {{-14, 22}, {104, 104}}).Owner().SetRotation(14);
    Picture(waiting, "Icon", "orders/paper", {{4, 22}, {112, 112}});
    Plate(waiting, "Badge", "badge_blue", {{40, -16}, {72, 48}});
    // The counter belongs to ExtraOrders, although it is drawn in the pickup header.
    panel.extraOrders->waitingRandOrderText =
        Caption(waiting, "waitingRandOrderText", "0", {{40, -15}, {60, 40}}, {30});
    Label(waiting, "Word", "waiting", {{0, -66}, {150, 36}}, {28, kCenter, kSoftInk});

    Button& more =
        PlainButton(header, "getmoreRandOrderButton", Tint::Green, {{kRightColumnX, -12}, {204, 132}});
    Caption(more.Owner(), "Text", "More", {{0, 26}, {170, 54}}, {46});
    Caption(more.Owner(), "Word", "orders", {{0, -20}, {170, 44}}, {36});
    more.onClick.Bind(*panel.extraOrders, &ExtraOrders::ShowGetmoreRandOrder);
    return header;
}

void AddDeadlineBar(Object& header, OrderDeadline& deadline) {
    // The bar is 24 narrower than the foot line and moved 12 to the right, so both end at -550 on
    // the right. The space gained on the left is for the clock.
    const BarParts parts = Bar(header, "orderTimerBar", Tint::Green, {kFootLine.at + Vec2{12, 0}, {228, 42}});
    PowerBarColor& bar = Drive<PowerBarColor>(parts);
    // The second bar is a copy of the green fill, so it has the same shape and position, and just
    // its picture is changed to red. The copy is made before the text and the clock are added, so
    // that both stay above it.
    bar.bar2 = parts.fill.Owner().Clone(&parts.root).Require<Image>();
    bar.bar2->sprite = LoadSprite("kit/bar_red");
    bar.maxFill = kUrgentFill;
    deadline.orderTimerBar = bar;
    deadline.timeLeftText = Caption(parts.root, "timeLeftText", "", {{8, 0}, {180, 40}}, {27});
    Picture(parts.root, "Icon", "kit/icon/clock", {{0, 0}, {52, 52}, kLeft});
}

void AddRewards(Object& header, DeliveryView& delivery) {
    Object& rewards = Column(header, "Rewards", {{kRightColumnX, 40}, {204, 96}}, 2);
    delivery.orderInfoCoinText = Amount(rewards, "orderInfoCoinText", "coin", {.size = {204, 48}});
    delivery.orderInfoGem1Text = Amount(rewards, "orderInfoGem1Text", "gem", {.size = {204, 48}});
    Object& extras = Row(rewards, "Extras", {.size = {204, 44}}, 0);
    // Keeps the extras starting from the left edge, in line with the coin and gem amounts, when
    // one of them is hidden.
    extras.Require<RowLayout>().alignment = kLeft;
    delivery.orderInfoGem2Text = Amount(extras, "orderInfoGem2Text", "gem", {.size = {110, 44}});
    delivery.orderInfoBoosterText = Amount(extras, "orderInfoBoosterText", "booster", {.size = {114, 44}});
    // The icon is reached through the text's parent and relies on Amount making the icon its first
    // child. If Amount changes that order, this line must change with it.
    delivery.boosterIcon = delivery.orderInfoBoosterText->Owner().Parent()->Child(0).Require<Image>();
}

// Fills three components at once: DeliveryView gets the name, rewards and ship button,
// OrderDeadline the timer bar, and Shipment the press on the button.
Object& AddDeliveryHeader(Object& view, OrderPanel& panel) {
    DeliveryView& delivery = *panel.delivery;
    Object& header = Layer(view, "DeliveryHeader");
    Object& nameSign = Plate(header, "NameSign", "pill", {{kFrontTab.at.x, 112}, {176, 46}}).Owner();
    delivery.customerNameText = Label(nameSign, "customerNameText", "", {{0, 1}, {150, 40}}, {28});
    AddEmptyPlaces(header, kMostTasks);
    AddDeadlineBar(header, *panel.deadline);
    AddRewards(header, delivery);

    Button& ship =
        PlainButton(header, "orderInfoShippingButton", Tint::Orange, {{kRightColumnX, -60}, {212, 88}});
    Caption(ship.Owner(), "Text", "Ship", {{34, kAboveLip}, {112, 56}}, {42});
    Object& parcel = Picture(ship.Owner(), "Icon", "orders/box", {{-58, kAboveLip}, {72, 72}}).Owner();
    // The task number is written on the parcel, so it belongs to the icon and moves with it.
    delivery.taskNumberText = Caption(parcel, "taskNumberText", "", {{18, -14}, {36, 36}}, {28});
    ship.onClick.Bind(*panel.shipment, &Shipment::ClaimShownOrder);
    delivery.orderInfoShippingButton = ship;
    return header;
}

/// The controllers live apart from the view, which a new player does not see yet.
OrderPanel& AddControllers(Object& root) {
    OrderPanel& panel = root.Add<OrderPanel>();
    panel.tabs = root.Add<OrderTabs>();
    panel.delivery = root.Add<DeliveryView>();
    panel.deadline = root.Add<OrderDeadline>();
    panel.shipment = root.Add<Shipment>();
    panel.pickup = root.Add<PickupView>();
    panel.queue = root.Add<PickupQueue>();
    panel.extraOrders = root.Add<ExtraOrders>();
    return panel;
}

}  // namespace

void AddOrderPanel(const FactoryStage& stage) {
    Object& root = Layer(stage.hud, "OrderPanel");
    OrderPanel& panel = AddControllers(root);
    stage.controller.orders = panel;
    stage.controller.topBar->onMaterialChanged.Bind(panel, &OrderPanel::OnMaterialChanged);

    // The paper inside is 60 taller than this box and 30 lower, which leaves the top edge in place
    // and pushes the bottom 60 down.
    Object& view = Box(root, "orderView", hud::kOrders);
    view.Add<PanningBlocker>();
    panel.orderView = view;
    // The lower edge of its frame lies below the screen.
    Panel(view, "Paper", {{0, -30}, hud::kOrders.size + Vec2{0, 60}});
    panel.tabs->pickupHeader = AddPickupHeader(view, panel);
    panel.tabs->deliveryHeader = AddDeliveryHeader(view, panel);
    AddTabs(view, *panel.tabs);
    AddTaskSlots(view, panel);

    // The coin hangs on the root, not on the view, so hiding the view does not hide it.
    panel.pickup->fxclaimcoin =
        Hidden(Picture(root, "fxclaimcoin", "kit/icon/coin", {.size = {64, 64}})).Owner();
    // The box itself stays active and marks a position, while the paper inside it starts hidden.
    panel.queue->tutorialCustomer = Box(root, "tutorialCustomer", {{420, 40}});
    Hidden(Picture(*panel.queue->tutorialCustomer, "Paper", "orders/paper", {.size = {96, 96}}));

    panel.craftDecorPopup = AddCraftPopup(stage);
    AddExtraOrdersPopup(stage, *panel.extraOrders);
    AddOrderExpiredPopup(stage, *panel.deadline);
    panel.shipment->shippingPopup = AddShippingPopup(stage.popups);
}

}  // namespace brevanta
