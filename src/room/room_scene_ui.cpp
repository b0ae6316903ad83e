/*
 * Sets a customer's room up for the first delivery order in the player's record and takes it
 * through to payment. Enabling copies the order and instantiates the room's template; starting
 * then matches the room's items to the order's tasks, picks the litter and dresses the windows.
 * From there on the task panel's change event drives the hint, the claim button and the totals.
 * Leaving notes the offline time, waits briefly and brings up the loading cover.
 */
#include "room/room_scene_ui.h"

#include <algorithm>

#include "core/record/time_text.h"
#include "core/scene_names.h"
#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/templates.h"
#include "room/delivery/order_reward.h"
#include "room/delivery/receipt_popup.h"
#include "room/delivery/room_hint.h"
#include "room/delivery/room_tasks.h"
#include "room/delivery/task_cards.h"
#include "room/items/furniture.h"
#include "room/items/trash_item.h"
#include "room/room_picture.h"
#include "room/room_table.h"
#include "room/sharing/share_popup.h"
#include "tutorial/tutorial.h"
#include "ui/overlay/popup_manager.h"

namespace brevanta {
namespace {

constexpr float kShareDelay = 2;
constexpr float kLeaveDelay = 0.3f;

void LogStart(std::string_view point) {
    Log::Info("RoomSceneUI Start {}", point);
}

// Collects one kind of item as base pointers, so that callers can treat decor, pieces and litter
// alike. An item under an inactive parent is left out too.
template <class Kind>
std::vector<Item*> ActiveItems(const Object& room) {
    std::vector<Item*> items;
    for (Kind* item : room.GetAllInChildren<Kind>()) {
        if (item->Owner().IsActiveInHierarchy()) items.push_back(item);
    }
    return items;
}

/// Takes the first item of this name out of the list; null when it has none.
Item* Take(std::vector<Item*>& items, std::string_view name) {
    const auto found = std::ranges::find_if(items, [name](Item* item) { return item->Owner().name == name; });
    if (found == items.end()) return nullptr;
    Item* item = *found;
    // Once taken, an item cannot serve a second task: a repeated id gets the next item of that
    // name, or null.
    items.erase(found);
    return item;
}

}  // namespace

void RoomSceneUI::OnInstanceCreate() {
    // Before the camera's controller starts, which measures the view.
    NarrowCamera();
    tasks->onChanged.Add(*this, [this] { OnTasksChanged(); });
    if (const Handle<PopupManager> overlay = PopupManager::Instance()) {
        overlay->loadingCover->onRoomUncovered.Add(*this, [this] { cards->StartRoutine(cards->MoveInUI()); });
    }
}

void RoomSceneUI::OnEnable() {
    // A later enabling keeps the first order and room, so no second room is instantiated.
    if (factoryOrderData) return;
    const PlayerData& player = Player();
    if (player.factoryOrderDatas.empty()) {
        return Log::Error("No Order Data:\n currentSelectOrder: {}\n Order Count: 0",
                          player.currentSelectOrder);
    }
    factoryOrderData = player.factoryOrderDatas.front();
    Log::Warning(">>>>> Room Name ->{}", factoryOrderData->roomName);
    room = Current<Templates>().Instantiate(RoomTemplatePath(factoryOrderData->roomName));
}

void RoomSceneUI::OnStart() {
    LogStart("Begin");
    orderPanel->SetActive(factoryOrderData.has_value());
    if (factoryOrderData) SetUpOrder();
    hint->Refresh();
    LogStart("End");
}

void RoomSceneUI::NarrowCamera() {
    const Vec2 screen = Owner().Size();
    // The viewport is in fractions of the canvas, measured from the bottom left. A bottom panel of
    // 270 on a height of 1080 puts the lower edge at 0.25; a right panel of 480 on a width of 1920
    // puts the right edge at 0.75.
    mainCamera->viewport = {{0, bottomTransform->Size().y / screen.y},
                            {1 - rightTransform->Size().x / screen.x, 1}};
}

void RoomSceneUI::SetUpOrder() {
    LogStart("Step 1");
    header.Show(*factoryOrderData);
    LogStart("Step 2");
    tasks->ShowTasks(*factoryOrderData);
    LogStart("Step 3");
    // Stays off until OnTasksChanged finds every piece down.
    orderClaimButton->SetInteractable(false);
    LogStart("Step 4");
    // Without a template the header and the tasks are still shown, but no items are matched to
    // them.
    if (room) {
        SetUpPieces();
        LogStart("Step 4.3");
        SetUpTrash();
        LogStart("Step 4.5");
        SetUpWindows();
    }
    LogStart("Step 5");
    // The bars come last, after the pieces and the trash have been handed to the tasks.
    tasks->SetPieceBarValue();
    tasks->SetTrashBarValue();
}

void RoomSceneUI::SetUpPieces() {
    std::vector<Item*> decors = ActiveItems<DecorItem>(*room);
    std::vector<Item*> pieces = ActiveItems<PieceItem>(*room);
    LogStart("Step 4.1");
    for (const std::vector<Item*>* items : {&decors, &pieces}) {
        for (Item* item : *items) {
            item->isAvailable = true;
            // Themes count from 0 and levels from 1, so theme 0 is level 1.
            item->SetLevel(factoryOrderData->theme + 1);
            // Everything is locked first; the loop below unlocks only what the order asks for.
            item->SetNoTouch(true);
        }
    }

    LogStart("Step 4.2");
    // Relies on ShowTasks having run, and on the panel counting no more tasks than the order
    // holds.
    for (int index = 0; index < tasks->TaskCount(); ++index) {
        const std::string& id = factoryOrderData->factoryOrderTaskDatas[index].itemRealId;
        Item* item = Take(id.starts_with("Decor_") ? decors : pieces, id);
        // A task whose id matches no active item gets neither a piece nor a card.
        if (!item) continue;
        item->SetNoTouch(false);
        // An ordered item disappears from the room and is handed to the cards; the others stay
        // visible and locked.
        item->Owner().SetActive(false);
        tasks->SetPiece(index, *item);
        cards->AddDecorItemToList(*item, index, factoryOrderData->theme);
    }
}

void RoomSceneUI::SetUpTrash() {
    std::vector<Item*> litter = ActiveItems<TrashItem>(*room);
    for (int count = 0; count < kTrashTaskCount && !litter.empty(); ++count) {
        // Draws without repeats, since each chosen item leaves the list. A room with less litter
        // than kTrashTaskCount uses all it has.
        const auto chosen = litter.begin() + Current<Random>().Int(0, static_cast<int>(litter.size()));
        (*chosen)->isAvailable = true;
        // The cast holds because the list was filled from TrashItem alone.
        tasks->AddTrash(static_cast<TrashItem&>(**chosen));
        litter.erase(chosen);
    }
    for (Item* unused : litter) unused->Owner().SetActive(false);
}

void RoomSceneUI::SetUpWindows() {
    for (const auto& child : room->Children()) {
        if (const Object* window = child->Find("Window")) {
            window->Require<SpriteRenderer>().material = WindowMaterial(factoryOrderData->map);
        }
    }
}

void RoomSceneUI::OnTasksChanged() {
    hint->Refresh();
    // After the claim the button must not come back on, whatever still changes in the tasks.
    if (!tasks->IsEveryPieceDown() || isClaimed_) return;
    orderClaimButton->SetInteractable(!receipt->IsShowing());
    // Being down is enough to claim; whether every piece is also in its place only affects the
    // totals.
    header.ShowTotals(*factoryOrderData, tasks->IsEveryPieceInPlace());
}

void RoomSceneUI::ShowReceipt() {
    PlaySound(&SoundManager::buttonSound);
    tutorial::Track(TUTORIALTRACKINGEVENTS::Tutorial2_11);
    receipt->ShowPopup();
    orderClaimButton->SetInteractable(false);
    tutorial::Report(orderClaimButton->Owner());
}

void RoomSceneUI::ClaimOrder() {
    // The order is tested first, so a call without one leaves the flag unset. The exchange marks
    // the claim before paying, which makes a second call return here.
    if (!factoryOrderData || std::exchange(isClaimed_, true)) return;
    PlaySound(&SoundManager::claimOrderSound);
    PayDelivery(factoryOrderData->id, tasks->BonusPercent());
    orderFinishFx->Play();
    CallAfter(Seconds{kShareDelay}, [this] { sharePopup->ShowSharePopup(*factoryOrderData); });
}

void RoomSceneUI::GotoMap() {
    if (!std::exchange(isLeaving_, true)) StartRoutine(UIBeforeLoadScene());
}

Routine RoomSceneUI::UIBeforeLoadScene() {
    CheckOffline();
    co_yield Seconds{kLeaveDelay};
    PopupManager::Instance()->ShowLoadingCover(scene::kFactory);
}

void RoomSceneUI::CheckOffline() {
    PlayerData& player = Player();
    // An empty timer means there is nothing to note. Clearing it below keeps a second call from
    // overwriting the time already measured.
    if (player.factoryOfflineTimer.empty()) return;
    player.roomOfflineTime = SaturateToFloat(SecondsPassed(player.factoryOfflineTimer));
    player.factoryOfflineTimer.clear();
}

}  // namespace brevanta
