/*
 * Fills the player's card from the saved player data and redraws it while it is open. ShowPopup
 * switches the card on and writes the name, machines and totals at once, while the picture comes
 * later through the GetAvatar routine. FBManager's accountChanged event leads back to ShowPopup,
 * so a name or picture that arrives late still reaches an open card.
 */
#include "online/profile_popup.h"

#include <algorithm>

#include "core/service_center.h"
#include "factory/factory_manager.h"
#include "factory/machines/factory_machine.h"
#include "online/pictures.h"
#include "online/plain_text.h"
#include "online/social/fb_manager.h"
#include "ui/template_list.h"

namespace brevanta {

std::string ShownPlayerName() {
    return Player().playerName.empty() ? "Lily" : Player().playerName;
}

void ProfilePopup::ShowPopup() {
    Owner().SetActive(true);
    ShowPlainText(*playerNameText, ShownPlayerName());
    // Asks for playerName itself, since ShownPlayerName is never empty. The flag keeps a redraw
    // from starting another download while one is being waited for.
    if (!Player().playerName.empty() && !IsGettingAvatar) StartRoutine(GetAvatar());
    loginFbButton->SetActive(false);
    leaderboardButton->SetActive(false);
    ShowMachines();
    ShowTotals();
}

void ProfilePopup::LoginFacebook() {
    FBManager::Instance()->Login();
}

void ProfilePopup::OnInstanceCreate() {
    StartRoutine(GetAvatar());
    FBManager::Instance()->accountChanged.Add(*this, [this] {
        if (IsShowing()) ShowPopup();
    });
}

Routine ProfilePopup::GetAvatar() {
    co_yield NextFrame{};
    IsGettingAvatar = true;
    const RoutineId download =
        StartRoutine(DownloadAvatar([this](SpriteRef picture) { avatarImage->sprite = std::move(picture); }));
    // Without an address there is nothing to wait for, and the flag drops at once. OnDisable
    // clears it as well, so closing the card in the middle of a download does not block the next
    // opening.
    if (!Player().avatarUrl.empty()) co_yield download;
    IsGettingAvatar = false;
}

void ProfilePopup::ShowMachines() {
    const PlayerData& player = Player();
    for (int i = 0; i < kMaterialCount; ++i) {
        materialTexts[i]->SetText(
            FormatAmount(player.machineStorage.materials[i] + player.material.materials[i]));

        // Machines are numbered from 1 and the arrays from 0, so entry 0 shows machine 1.
        const FactoryMachine& machine = FactoryManager::Instance()->Machine(i + 1);
        const int level = machine.currentLevel;
        machineLevelTexts[i]->Owner().Parent()->SetActive(level > 0);
        materialTexts[i]->Owner().Parent()->SetActive(level > 0);
        // At level 0 both entries are hidden, and no picture is looked up for a machine that has
        // no level yet.
        if (level == 0) continue;
        machineLevelTexts[i]->SetText(std::to_string(level));
        machineImages[i]->sprite = LoadSprite(machine.Design().PictureAt(level));
        machineImages[i]->SetNativeSize();
    }
}

void ProfilePopup::ShowTotals() {
    const PlayerData& player = Player();
    const int waiting = static_cast<int>(player.randOrderDatas.size());
    // Orders still waiting do not count as picked up: with prevRandOrderId 12 and 3 waiting, it
    // shows 9. The floor keeps the number from going below zero.
    pickupOrderText->SetText(std::to_string(std::max(player.prevRandOrderId - waiting, 0)));
    deliveryOrderText->SetText(std::to_string(player.totalOrderFinish));
    coinText->SetText(FormatAmount(player.gold.value));
    gemText->SetText(FormatAmount(player.gem.value));
    prestigeText->SetText(std::to_string(player.prestigeCount));
    cityText->SetText("Current City");
    levelText->SetText(std::to_string(player.houseValue.level));
    marketText->text = "0";
}

}  // namespace brevanta
