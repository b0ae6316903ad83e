/*
 * Draws slots and bars from what the caller passes in and keeps no score of its own. A slot is
 * opened grey, and `Finish` and `Reward` are separate steps, so a task can show as done without a
 * bonus.
 */
#include "room/delivery/task_board.h"

#include "engine/scene/object.h"
#include "room/decor.h"
#include "room/delivery/order_reward.h"
#include "ui/kit/style.h"

namespace brevanta {

void BoardSlot::Open(SpriteRef sprite) const {
    root->SetActive(true);
    // Tested before the next line moves the sprite away.
    picture->SetEnabled(sprite != nullptr);
    picture->sprite = std::move(sprite);
    bg->color = picture->color = kit::kGrey;
    finishCheck->SetActive(false);
    bonusCheck->Owner().Parent()->SetActive(false);
}

void BoardSlot::Finish() const {
    bg->color = picture->color = kWhite;
    finishCheck->SetActive(true);
}

void BoardSlot::Reward(std::string_view text) const {
    bonusCheck->SetText(text);
    bonusCheck->Owner().Parent()->SetActive(true);
}

void BonusBar::Show(int earned, int count, float percentEach) const {
    bar->SetBarValue(earned, count);
    text->SetText(BonusText(percentEach * static_cast<float>(earned)));
    // Without the first test, 0 of 0 would count as full. With 3 tasks, 2 earned leave the check
    // hidden.
    fullCheck->SetActive(count > 0 && earned == count);
}

void TaskBoard::ShowTasks(const FactoryOrderData& order) const {
    const auto& tasks = order.factoryOrderTaskDatas;
    for (std::size_t i = 0; i < orderTasks.size(); ++i) {
        if (i < tasks.size()) {
            orderTasks[i].Open(GetDecorSprite(tasks[i].itemId));
        } else {
            orderTasks[i].root->SetActive(false);
        }
    }
}

}  // namespace brevanta
