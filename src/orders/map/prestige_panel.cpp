/*
 * Draws the panel of the next prestige step from a `PrestigeGoal` that is worked out anew on each
 * call, so no part of it can go stale between calls. `Refresh` sets the whole panel as well as the
 * bar and badge on the map's button, and leaves the list of needs to `ShowNeeds` while a step
 * remains. The two step buttons take no step themselves: they open the prestige popup, each under
 * its own title.
 */
#include "orders/map/prestige_panel.h"

#include <cmath>

#include <fmt/core.h>

#include "core/service_center.h"
#include "core/sound/sound_manager.h"
#include "factory/machines/machine_table.h"
#include "factory/prestige/prestige_popup.h"
#include "orders/map/prestige_goal.h"
#include "ui/kit/style.h"
#include "ui/template_list.h"

namespace brevanta {
namespace {

constexpr float kInfoSeconds = 2;

PrestigeGoal Goal() {
    return PrestigeGoal::Of(Player(), Current<CityTable>());
}

// The first case that holds wins. `leadsToNewCity` is asked before `startsOver` because a step can
// have both set, and would then be announced as the last one.
std::string Promise(const PrestigeGoal& goal) {
    if (!goal.machine) return "Your customers still love new furniture. Keep delivering!";
    if (goal.leadsToNewCity) {
        return fmt::format("Start a new factory in {}. The more this one earns, the more orders pay there.",
                           Current<MapTable>().At(Player().prestigeCount + 1).name);
    }
    if (goal.startsOver) return "The last step: start your factory over, with a new value for its orders.";
    return goal.speedsUpMachines
               ? "Your machines work faster, and you win gems and boosters. You keep your factory."
               : "You win gems and boosters, and keep your factory.";
}

void OfferStep(std::string_view title) {
    PlaySound(&SoundManager::buttonSound);
    PrestigePopup::Instance()->ShowPopup(title);
}

}  // namespace

void PrestigePanel::Need::Show(bool isMet, std::string_view missing) const {
    tickImage->SetActive(isMet);
    status->SetText(isMet ? "Done!" : missing);
    status->color = isMet ? kit::kGoodInk : kit::kAlertInk;
}

void PrestigePanel::Open() {
    prestigePanel->SetActive(true);
    PlaySound(&SoundManager::popupSound);
    Refresh();
}

void PrestigePanel::Refresh() {
    const int count = Player().prestigeCount;
    const PrestigeGoal goal = Goal();
    houseImage->sprite = LoadSprite(fmt::format("city/house_{}", MapNumberAt(count)));
    townText->SetText(CurrentMap().name);
    ShowStars(stars, StarsAt(count));
    promiseText->SetText(Promise(goal));

    const bool hasStep = goal.machine.has_value();
    needs->SetActive(hasStep);
    allDone->SetActive(!hasStep);
    // `ShowNeeds` reads `goal.machine` without a check, so it may run only while a step is left.
    if (hasStep) ShowNeeds(goal);

    // While a step is left, exactly one of the two buttons shows. A move whose needs are not met
    // is represented by the enhance button, disabled; after the last step both are hidden.
    const bool offersMove = goal.leadsToNewCity && goal.IsOffered();
    moveButton->Owner().SetActive(offersMove);
    enhanceButton->Owner().SetActive(hasStep && !offersMove);
    enhanceButton->SetInteractable(goal.IsOffered());

    for (PowerBar2* bar : {&*fameBar, &*entryBar}) {
        // With no step left the value is set to the maximum, which gives a full bar whatever the
        // fame is.
        bar->SetBarValue(hasStep ? goal.fame : goal.fameNeeded, 0, goal.fameNeeded);
    }
    // Stricter than the buttons: the badge waits for the coins too.
    entryBadge->SetActive(goal.IsOffered() && goal.hasCoins);
}

void PrestigePanel::ShowNeeds(const PrestigeGoal& goal) {
    // Zero or less once the need is met, but `Show` then writes "Done!" and drops this text. With
    // 9 of 10 it reads "Deliver 1 more order".
    const int orders = goal.fameNeeded - goal.fame;
    fame.Show(goal.HasFame(), fmt::format("Deliver {} more order{}", orders, orders == 1 ? "" : "s"));

    const MachineDesign& design = Machines().Design(goal.machine->machineID);
    machineImage->sprite = LoadSprite(design.PictureAt(goal.machine->machineLevel));
    machine.title->SetText(fmt::format("{} level {}", design.machineName, goal.machine->machineLevel));
    machine.Show(goal.HasMachine(), goal.machineLevel > 0
                                        ? fmt::format("Upgrade it: now level {}", goal.machineLevel)
                                        : "Buy this machine first");

    // A step needs more coins than it costs, so even a free one needs a coin.
    const double missing = std::max(std::ceil(goal.cost - Player().gold.value), 1.0);
    coins.title->SetText(goal.cost > 0 ? FormatAmount(goal.cost) + " coins" : "No coins to pay");
    // At a cost of 500, a player with 420.5 coins lacks 79.5 and is told 80; one with exactly 500
    // lacks 0 and is told 1.
    coins.Show(goal.hasCoins, fmt::format("Earn {} more", FormatAmount(missing)));
}

void PrestigePanel::ShowInfo() {
    const PrestigeGoal goal = Goal();
    if (!goal.HasFame()) {
        infoText->SetText("Complete more Delivery Orders to Expand!");
    } else if (goal.startsOver) {
        infoText->SetText("Move to new city to Enhance your Delivery Orders");
    } else {
        infoText->SetText("Expand to Enhance your Delivery Orders");
    }
    infoText->Owner().Parent()->SetActive(true);
    // Without this, the timer of an earlier tap would hide the new line before its two seconds are
    // over.
    StopRoutine(infoTimer_);
    infoTimer_ = CallAfter(Seconds{kInfoSeconds}, [this] { infoText->Owner().Parent()->SetActive(false); });
}

void PrestigePanel::ShowEnhance() {
    OfferStep("Enhance");
}

void PrestigePanel::ShowPrestige() {
    OfferStep("Move to new City");
}

}  // namespace brevanta
