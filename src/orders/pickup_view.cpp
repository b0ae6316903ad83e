/*
 * Draws the pickup queue into the panel's slots and carries out a claim. A claim takes the
 * materials and adds the coins to the record at once, then a timed sequence shows the packing,
 * flies the coins and finally removes the order. During that time the order stays queued and the
 * player may switch views, which can drop it early. The later steps therefore carry the order's id
 * and look its place up again.
 */
#include "orders/pickup_view.h"

#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "factory/factory_scene_ui.h"
#include "factory/top_bar.h"
#include "orders/material_popup.h"
#include "orders/order_panel.h"
#include "orders/order_rules.h"
#include "orders/order_tabs.h"
#include "orders/pickup_queue.h"
#include "orders/rand_order_crafting.h"
#include "orders/supplies.h"
#include "shop/achievements.h"
#include "shop/quests.h"
#include "tutorial/tutorial.h"
#include "ui/cameras/camera_panning.h"
#include "ui/flying_icon.h"

namespace brevanta {
namespace {

constexpr int kFewestCoins = 3;
constexpr int kMostCoins = 6;

}  // namespace

void PickupView::ShowRandOrderInfo(Redraw redraw) {
    OrderPanel& panel = Orders();
    PlayerData& player = Player();
    // A redraw that is not `Afresh` leaves an open popup alone.
    if (redraw == Redraw::Afresh) panel.materialPopup->HideMaterialPopup();
    // Set before `ShowHeader`, which chooses what to show by this flag.
    player.isViewOrder = false;
    panel.tabs->ShowHeader();

    std::vector<FactoryOrderData>& orders = player.randOrderDatas;
    // Orders fill the slots from the front, and slots without an order are hidden.
    for (std::size_t i = 0; i < panel.slots.size(); ++i) {
        if (i < orders.size()) {
            panel.slots[i]->ShowPickup(orders[i], redraw);
        } else {
            panel.slots[i]->Owner().SetActive(false);
        }
    }
    panel.queue->PlaceWaitingSlot();
    // An empty queue gets the hint only while orders do not yet come by themselves; after that the
    // countdown fills the gap.
    emptyHint->SetActive(orders.empty() && !player.canGenerateOrder);
}

void PickupView::ClaimSelectedOrder() {
    PlayerData& player = Player();
    MaterialPopup& popup = *Orders().materialPopup;
    const int index = popup.prevTaskSelect;
    // In the delivery view the selection belongs to a piece of the delivery order, so there is no
    // pickup task to claim. The selection is read before the popup is hidden below.
    FactoryOrderTaskData* task = player.isViewOrder ? nullptr : popup.CurrentTaskShow();
    UnlockPanning();
    popup.HideMaterialPopup();
    // `Finish` comes last in the test, so nothing is attempted without a task, and if it fails no
    // coins are paid.
    if (!task || !Supplies(player).Finish(*task)) return;

    const int orderID = player.randOrderDatas[index].id;
    PlaySound(&SoundManager::claimRandOrderSound);
    // The top bar hears of the coins when they fly.
    player.gold.value += player.randOrderDatas[index].coin;
    Tracking().UpdateObject(player.material);
    tutorial::Report(popup.claimButton->Owner());
    CountAchievement(AchievementType::FulfillNormalOrder);
    CountQuest(QuestType::CompletePickupOrder);
    Log::Warning("Task Button Done Craft");

    ShowPacking(orderID, *Orders().slots[index]);
    // Removal hangs on the end of the sequence rather than on a step within it. `RemoveOrder` does
    // nothing if the order has already gone.
    Tween::Sequence(*this)
        .AppendInterval(RandOrderCrafting::kPackingSeconds)
        .AppendCallback([this, orderID] { FlyCoins(orderID); })
        .AppendInterval(RandOrderCrafting::kLeavingSeconds)
        .OnStop([this, orderID] { RemoveOrder(orderID); });
}

void PickupView::ShowPacking(int orderID, const TaskSlot& slot) {
    // The copy stands at the slot's x but keeps the template's height, and the sibling index below
    // puts it at the template's place among the siblings.
    Object& display = CopyIcon(*randOrderCraft, *randOrderCraft->Parent(),
                               {slot.Owner().Position().x, randOrderCraft->Position().y});
    display.SetSiblingIndex(randOrderCraft->SiblingIndex());
    RandOrderCrafting& crafting = display.Require<RandOrderCrafting>();
    crafting.orderId = orderID;
    crafting.imageBig->sprite = slot.image->sprite;
}

void PickupView::FlyCoins(int orderID) {
    // Also when a switch of views has dropped the order meanwhile.
    Tracking().UpdateObject(Player().gold);
    const int index = IndexOfOrder(Player().randOrderDatas, orderID);
    if (index < 0) return;

    const FactorySceneUI& scene = *FactorySceneUI::Instance();
    const Vec2 start = Orders().slots.at(index)->Owner().Position();
    // Draws 3 to 6 icons, the upper bound being exclusive. The number has no bearing on the pay.
    for (int left = Current<Random>().Int(kFewestCoins, kMostCoins + 1); left > 0; --left) {
        FlyIcon(CopyIcon(*fxclaimcoin, *scene.effects, start), scene.topBar->goldText->Owner().Position(),
                {.bowsSideways = false, .arc = Flight::Arc::Below, .lifetime = Flight::kSeconds});
    }
}

void PickupView::RemoveOrder(int orderID) {
    PlayerData& player = Player();
    const int index = IndexOfOrder(player.randOrderDatas, orderID);
    if (index < 0) return;

    OrderPanel& panel = Orders();
    player.randOrderDatas.erase(player.randOrderDatas.begin() + index);
    // Erasing moves later orders forward, so the selection follows its order: if order 1 goes
    // while 3 is selected, the selection becomes 2. In the delivery view the index refers to
    // another list and stays as it is.
    if (int& selected = panel.materialPopup->prevTaskSelect; !player.isViewOrder && index < selected)
        --selected;
    Tracking().UpdateObject(player.material);
    if (!panel.queue->waitingSlot->IsActive()) panel.queue->ResumeIfAllowed();
}

}  // namespace brevanta
