/*
 * Draws one card from an order's task, and looks up pictures and texts again only where they
 * differ from what the slot last showed. Both kinds of order go through ShowTask, which sets the
 * marks from the state of the task, and end in ShowSize, which hides the card or makes it spring
 * up. While a piece is being built, BuildTimer writes the time left, and at zero it tells the
 * panel instead of changing the card itself.
 */
#include "orders/task_slot.h"

#include <algorithm>

#include "core/record/time_text.h"
#include "core/service_center.h"
#include "orders/order_panel.h"
#include "orders/order_rules.h"
#include "orders/supplies.h"
#include "room/decor.h"
#include "ui/duration_text.h"
#include "ui/materials.h"
#include "ui/template_list.h"

namespace brevanta {
namespace {

constexpr float kAppearsFrom = 0.8f;
constexpr float kAppearSeconds = 0.25f;
/// A light grey: at the size of a card, a darker one makes wooden pieces hard to tell apart.
constexpr Color kUnmade{0.88f, 0.88f, 0.88f, 1};

/// A stored order may name a piece that the game does not have.
SpriteRef PictureOf(const std::string& itemId) {
    const SpriteRef picture = GetDecorSprite(itemId);
    return picture ? picture : LoadSprite("orders/box");
}

}  // namespace

void TaskSlot::ShowDelivery(FactoryOrderTaskData& task, Redraw redraw) {
    ShowTask(task, kWhite);
    ShowSelected(false);
    coinText->Owner().Parent()->SetActive(false);
    ShowSize(false, redraw);
}

void TaskSlot::ShowPickup(FactoryOrderData& order, Redraw redraw) {
    FactoryOrderTaskData& task = order.factoryOrderTaskDatas.at(0);
    ShowTask(task, kUnmade);
    ShowSelected(false);
    // Reads the mark that ShowTask has just set, so it has to come after that call.
    fxClaim->SetActive(readyMark->IsActive());
    coinText->Owner().Parent()->SetActive(true);
    if (std::exchange(coin_, order.coin) != order.coin) coinText->SetText(FormatAmount(order.coin));
    ShowSize(IsTaskDone(task), redraw);
}

void TaskSlot::ShowSelected(bool isSelected) {
    image->Owner().SetActive(!isSelected);
    imageBig->Owner().SetActive(isSelected);
}

void TaskSlot::ShowTask(FactoryOrderTaskData& task, Color tint) {
    Owner().SetActive(true);
    // The test for a missing sprite covers a first draw whose id is empty, as itemId_ is at the
    // start.
    if (task.itemId != itemId_ || !image->sprite) {
        itemId_ = task.itemId;
        image->sprite = imageBig->sprite = PictureOf(itemId_);
    }
    image->color = imageBig->color = tint;
    if (task.materials != needs_) ShowNeeds(task.materials);

    if (task.finished && !task.timeDate.empty() && SecondsLeft(task.timeDate) <= 0) task.timeDate.clear();
    const bool isDone = IsTaskDone(task);
    const bool isBuilding = task.finished && !isDone;
    const bool isReady = Supplies(Player()).CanFinish(task);
    highlight->SetActive(isReady);
    readyMark->SetActive(isReady);
    finishCheck1->SetActive(isDone);
    finishCheck2->SetActive(isDone);
    materials->SetActive(!isDone);
    grid->SetActive(!isBuilding);
    timer->Owner().SetActive(isBuilding);
    // A redraw with the same time leaves the running countdown alone. OnDisable empties
    // countedTime_, so the next draw after it starts one again.
    if (isBuilding && task.timeDate != countedTime_) {
        countedTime_ = task.timeDate;
        RestartRoutine(countdown_, BuildTimer());
    }
}

void TaskSlot::ShowNeeds(const MaterialAmounts& needs) {
    needs_ = needs;
    int shown = 0;
    // Needs for materials 1 and 3 fill the first two icons and leave the third hidden.
    for (int i = 0; i < kMaterialCount && shown < kMostMaterialsOfATask; ++i) {
        if (needs[i] > 0) materialIcons[shown++]->sprite = LoadSprite(MaterialIcon(i + 1));
    }
    for (int i = 0; i < kMostMaterialsOfATask; ++i) materialIcons[i]->Owner().SetActive(i < shown);
}

void TaskSlot::ShowSize(bool isShrunk, Redraw redraw) {
    if (std::exchange(isShrunk_, isShrunk) == isShrunk && redraw == Redraw::InPlace) return;
    // A tween still running would scale a shrunk card up again. At scale 0 the object stays
    // active, which is how it keeps its place.
    appearance_.Stop();
    Owner().SetScale(isShrunk ? 0 : kAppearsFrom);
    if (!isShrunk) appearance_ = Tween::Scale(Owner(), 1, kAppearSeconds).SetEase(Ease::OutBack);
}

Routine TaskSlot::BuildTimer() {
    for (double left = SecondsLeft(countedTime_); left > 0; left = SecondsLeft(countedTime_)) {
        timer->SetText(MinutesAndSeconds(left));
        // The time left is worked out anew after each wait, so delays do not add up. From 2.4
        // seconds the waits are about 1, 1 and 0.4.
        const double step = std::min(left, 1.0);
        co_yield Seconds{step};
    }
    Orders().OnMaterialChanged();
}

}  // namespace brevanta
