/*
 * Opens, fills and closes a bubble that belongs to one slot at a time. The state that its methods
 * share is `prevTaskSelect`, a slot's index while open and -1 while closed. A tap goes through
 * `ShowMaterialPopup`, which stores the index and ends in `RefreshPopup`; that looks the task up
 * again and fills the rows, or closes the bubble if the task is gone. `isViewOrder` decides
 * whether the index means a task of the taken delivery order or a pickup order.
 */
#include "orders/material_popup.h"

#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "engine/base/log.h"
#include "orders/order_panel.h"
#include "orders/supplies.h"
#include "room/decor.h"
#include "tutorial/tutorial.h"
#include "ui/materials.h"
#include "ui/template_list.h"

namespace brevanta {
namespace {

constexpr float kDeliveryHeight = 99;
constexpr float kPickupHeight = 49;
constexpr float kOpenSeconds = 0.3f;
constexpr float kCloseSeconds = 0.2f;
constexpr float kSmallestShowingScale = 0.1f;

}  // namespace

void MaterialPopup::OnSlot(int index) {
    ShowMaterialPopup(index);
    if (Player().isViewOrder) return;
    Log::Warning("Task BUTTON");
    tutorial::Report(Orders().slots.at(index)->Owner());
}

void MaterialPopup::ShowMaterialPopup(int index) {
    PlaySound(&SoundManager::popupSound);
    // The former slot has to lose its mark here, since the next line overwrites its index.
    if (prevTaskSelect >= 0) Orders().slots[prevTaskSelect]->ShowSelected(false);
    prevTaskSelect = index;

    Object& popup = Owner();
    // A closing tween that still runs would shrink the reopened popup back to 0.
    Current<Tweens>().Stop(popup);
    popup.SetAnchoredPosition({0, Player().isViewOrder ? kDeliveryHeight : kPickupHeight});
    popup.SetScale(0);
    Tween::Scale(popup, 1, kOpenSeconds).SetEase(Ease::OutBack).SetId("materialPopupShow");
    RefreshPopup();
}

void MaterialPopup::RefreshPopup() {
    const FactoryOrderTaskData* task = CurrentTaskShow();
    // A closed popup has no task either and ends up here; `HideMaterialPopup` then returns at
    // once, without a sound.
    if (!task) return HideMaterialPopup();

    PlayerData& player = Player();
    TaskSlot& slot = *Orders().slots.at(prevTaskSelect);
    // Follows the slot sideways only; the height was set for the view on opening.
    Owner().SetPosition({slot.Owner().Position().x, Owner().Position().y});

    const bool isReady = Supplies(player).CanFinish(*task);
    finishButton->Owner().SetActive(isReady && player.isViewOrder);
    claimButton->Owner().SetActive(isReady && !player.isViewOrder);
    shortHint->SetActive(!isReady && !task->finished);
    if (!player.isViewOrder) {
        slot.ShowSelected(true);
        // The plain subscript holds because `CurrentTaskShow` has checked the index against this
        // list for the pickup view.
        claimText->SetText(FormatAmount(player.randOrderDatas[prevTaskSelect].coin));
    }
    nameText->SetText(DecorName(task->itemId));
    ShowRows(*task);
}

void MaterialPopup::HideMaterialPopup() {
    // The index is reset before the tween starts, so a second call does nothing and a refresh
    // during the closing cannot fill the rows again.
    const int index = std::exchange(prevTaskSelect, -1);
    if (index < 0) return;
    Current<Tweens>().Stop(Owner());
    Tween::Scale(Owner(), 0, kCloseSeconds).SetEase(Ease::InBack).SetId("materialPopupHide");
    PlaySound(&SoundManager::popupSound);
    Orders().slots.at(index)->ShowSelected(false);
}

bool MaterialPopup::IsMaterialPopupShowing() const {
    // Judges by scale, so it lags behind `prevTaskSelect`: still false just after opening, and
    // still true while closing until the scale is down to 0.1.
    return Owner().Scale().x > kSmallestShowingScale;
}

// In the pickup view the index picks an order, of which the first task counts; in the delivery
// view it picks a task of the first order.
FactoryOrderTaskData* MaterialPopup::CurrentTaskShow() const {
    if (prevTaskSelect < 0) return nullptr;
    PlayerData& player = Player();
    if (!player.isViewOrder) {
        if (prevTaskSelect >= std::ssize(player.randOrderDatas)) return nullptr;
        return &player.randOrderDatas[prevTaskSelect].factoryOrderTaskDatas.at(0);
    }
    if (player.factoryOrderDatas.empty()) return nullptr;
    std::vector<FactoryOrderTaskData>& tasks = player.factoryOrderDatas.front().factoryOrderTaskDatas;
    return prevTaskSelect < std::ssize(tasks) ? &tasks[prevTaskSelect] : nullptr;
}

void MaterialPopup::ShowRows(const FactoryOrderTaskData& task) {
    const Supplies supplies(Player());
    int shown = 0;
    for (int i = 0; i < kMaterialCount && shown < kMostMaterialsOfATask; ++i) {
        if (task.materials[i] <= 0) continue;
        // Packs the needed materials into the first rows: needs at indices 0 and 4 fill rows 0 and
        // 1. Rows beyond `shown` are hidden at the end.
        const Row& row = rows[shown++];
        // A finished task shows its materials as met, whatever the supplies are now.
        const bool isMet = task.finished || task.materials[i] <= supplies.Available(i);
        row.icon->sprite = LoadSprite(MaterialIcon(i + 1));
        row.name->SetText(MaterialName(i + 1));
        row.need->SetText(FormatAmount(task.materials[i]));
        row.finish->SetActive(isMet);
        row.have->Owner().SetActive(!isMet);
        if (!isMet) row.have->SetText(FormatAmount(supplies.Available(i)));
    }
    for (int i = 0; i < kMostMaterialsOfATask; ++i) rows[i].root->SetActive(i < shown);
}

}  // namespace brevanta
