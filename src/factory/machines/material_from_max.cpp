/*
 * Plays Max's gift as two independent parts: icons that fly to the price tag of machine 1, and a
 * timed callback that fills its store. The stock arrives by the timer, whether or not the icons
 * have landed.
 */
#include "factory/machines/material_from_max.h"

#include "core/service_center.h"
#include "factory/factory_manager.h"
#include "factory/factory_scene_ui.h"
#include "factory/machines/buy_machine_button.h"
#include "factory/machines/factory_machine.h"
#include "factory/top_bar.h"
#include "ui/flying_icon.h"
#include "ui/overlay/popup_manager.h"

namespace brevanta {
namespace {

constexpr int kIcons = 5;
constexpr float kGiftDelay = 1;
constexpr double kGift = 25;

}  // namespace

void MaterialFromMax(const Object& characterMax) {
    FactoryMachine& machine = FactoryManager::Instance()->Machine(1);
    const Vec2 start = FactorySceneUI::GetOverlayPosition(characterMax);
    const Vec2 target = FactorySceneUI::GetOverlayPosition(machine.purchase->buyMachineButton->Owner());
    // The icons belong to the overlay, and may outlive the factory.
    const auto punch = [topBar = FactorySceneUI::Instance()->topBar] {
        if (topBar) topBar->PunchStorage();
    };
    for (int i = 0; i < kIcons; ++i) {
        FlyIcon(CopyIcon(characterMax.Child(0), PopupManager::Instance()->Owner(), start), target,
                {.onLanding = punch});
    }
    Tween::Sequence(machine).AppendInterval(kGiftDelay).AppendCallback([&machine] {
        // Sets the stock instead of adding to it: 10 units become 25, not 35. The next line then
        // reports the change on the record that `StoragePopup` tracks.
        machine.Store() = kGift;
        Tracking().UpdateObject(Player().material);
    });
}

}  // namespace brevanta
