// The skip conditions, the until-check and the actions that the step table runs.

#include "core/scene_names.h"
#include "core/service_center.h"
#include "engine/anim/tween.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "factory/factory_manager.h"
#include "factory/factory_scene_ui.h"
#include "factory/machines/factory_machine.h"
#include "factory/top_bar.h"
#include "orders/map/map_popup.h"
#include "orders/order_panel.h"
#include "orders/order_rules.h"
#include "orders/pickup_queue.h"
#include "room/delivery/task_cards.h"
#include "room/items/item.h"
#include "room/items/trash_item.h"
#include "room/room_manager.h"
#include "room/room_scene_ui.h"
#include "shop/achievement_popup.h"
#include "shop/booster_popup.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_supporter.h"
#include "ui/overlay/popup_manager.h"

namespace brevanta {
namespace {

/// Enough for the booster that the tutorial has the player buy.
constexpr int kGemsToContinue = 140;
/// How close to its spot a piece counts as placed perfectly.
constexpr double kPerfectDistance = 0.5;
// `kPulseResetSeconds` is set by hand against this length and the number of loops: 3 * 0.5 = 1.5,
// just under 1.55. Change one of the two and the reset time must be worked out again.
constexpr float kPulseSeconds = 0.5f;
constexpr int kPulses = 3;
constexpr float kPulseScale = 1.2f;
/// The pulse is over after its three loops; the reset comes a moment later.
constexpr float kPulseResetSeconds = 1.55f;
constexpr float kBeforeHouseMap = 0.3f;

// Null stands for no manager, no current step and a step without a living target alike, so callers
// have a single test to make.
Object* CurrentTarget() {
    const Handle<TutorialManager> manager = TutorialManager::Instance();
    return manager && manager->CURRENT_STEP() ? manager->CURRENT_STEP()->transformToFollow.Get() : nullptr;
}

/// How far the current step's piece lies from its spot, or nothing.
std::optional<double> TargetPieceDistance() {
    // A step whose target is not an `Item` gives nothing rather than 0, because 0 would count as a
    // perfect placement in the comparisons below.
    const Object* target = CurrentTarget();
    const Item* item = target ? target->Get<Item>() : nullptr;
    if (!item) return std::nullopt;
    return glm::length(item->GetOriginPosition() - item->Owner().Position());
}

// The index is used as it stands and must lie within `factoryMachines`; the callers here pass 0
// and 1. Null outside the factory.
FactoryMachine* Machine(int index) {
    const Handle<FactoryManager> factory = FactoryManager::Instance();
    return factory ? factory->factoryMachines[index].Get() : nullptr;
}

/// Grows to `scale` and back, three times, and ends at `rest` however it ends.
void Pulse(Object& target, Vec2 scale, Vec2 rest, float delay = 0) {
    // The stop callback holds a handle and its own copy of `rest`, as the object may be destroyed
    // while the tween runs and the caller's values are gone by then.
    Tween::Scale(target, scale, kPulseSeconds)
        .SetDelay(delay)
        .SetLoops(kPulses, Loop::BackAndForth)
        .OnStop([object = Handle<Object>(target), rest] {
            if (object) object->SetScale(rest);
        });
}

}  // namespace

void TutorialSupporter::OnInstanceCreate() {
    AddConditions();
}

// Fills the table that `TutorialManager::PollSkipCondition` searches by a step's `methodNameIf`.
// The names are the link: one that is changed here alone is no longer found, and the step that
// asks for it is then not skipped, without an error.
void TutorialSupporter::AddConditions() {
    const auto add = [this](std::string name, std::function<bool()> holds) {
        conditions.emplace(std::move(name), std::move(holds));
    };
    // Holds at once, so a skippable step that names it is passed at the first poll that finds the
    // manager free.
    add("IsSkipStory", [] { return true; });
    add("IsViewOrder", [] { return Player().isViewOrder; });
    add("IsViewRandOrder", [] { return !Player().isViewOrder; });
    // Without the factory's interface this and the next condition are false, whatever the player's
    // record says, so the step waits for that scene.
    add("IsOrder1Finish", [] { return FactorySceneUI::Instance() && IsOrder1Finish(Player()); });
    add("IsOrder1AnyTaskHighlight",
        [] { return FactorySceneUI::Instance() && IsOrder1AnyTaskHighlight(Player()); });
    // A distance of exactly 0.5 still holds; no piece at all does not.
    add("IsPositionPerfect", [] {
        const std::optional<double> distance = TargetPieceDistance();
        return distance && *distance <= kPerfectDistance;
    });
    // A target that is missing is not an inactive one: the condition needs a living object that is
    // switched off.
    add("IsTaskInactive", [] {
        const Object* target = CurrentTarget();
        return target && !target->IsActiveInHierarchy();
    });
    // `GetTutorialFirstBooster` gives a reference, so the list is checked for a card before it is
    // asked. With an empty list the null card still lets the popup's state be tested.
    add("IsBoosterConfirmShowed", [this] {
        const Handle<BoosterPopup> popup = BoosterPopup::Instance();
        const bool hasCard = popup && popup->haveScrollRect->content->ChildCount() > 0;
        return IsBoosterConfirmShowedFor(hasCard ? &popup->GetTutorialFirstBooster() : nullptr);
    });
    // Both names come from the one text: "1.2" gives the condition `IsBoosterConfirmShowedFor12`
    // and the card `Booster_1.2`. Characters 0 and 2 are picked by place, so each part of a new
    // entry must be a single character. The lambda keeps its own copy of `name`, which ends with
    // the loop's turn.
    for (const char* booster : {"1.2", "3.2", "4.2"}) {
        const std::string name = std::string("Booster_") + booster;
        add(std::string("IsBoosterConfirmShowedFor") + booster[0] + booster[2], [this, name] {
            const Handle<BoosterPopup> popup = BoosterPopup::Instance();
            return IsBoosterConfirmShowedFor(popup ? popup->GetTutorialBoosterByName(name) : nullptr);
        });
    }
}

// A condition with a side effect. While the confirmation is not open, it also points the current
// step at `card`; since the manager polls it again and again, a card that appears late is still
// picked up. A null `card` leaves just the test.
bool TutorialSupporter::IsBoosterConfirmShowedFor(Object* card) {
    const Handle<BoosterPopup> popup = BoosterPopup::Instance();
    if (!popup || !popup->directUsePopup) return false;
    const bool isAsking = popup->directUsePopup->IsActiveInHierarchy();
    const Handle<TutorialManager> manager = TutorialManager::Instance();
    if (!isAsking && card && manager && manager->CURRENT_STEP()) {
        // Each of the two fields is filled only while it is empty, so a target that the step
        // already has stays, and later polls do not set it again.
        if (!manager->CURRENT_STEP()->transformToFollow) manager->SetCurrentStepTransform(card);
        if (!manager->CURRENT_STEP()->transformDragFrom) manager->SetCurrentStepTransformDragFrom(card);
    }
    return isAsking;
}

// The answer goes back through `IsUntilCheckPass`, which `PassesUntilCheck` clears before the call
// and reads after it. The manager needs no test of its own here: a distance exists only if
// `CurrentTarget` has found one.
void TutorialSupporter::TutorialCheckPositionPerfect(double value) {
    const std::optional<double> distance = TargetPieceDistance();
    if (distance && *distance <= value) TutorialManager::Instance()->IsUntilCheckPass = true;
    Log::Info("Check Position");
}

void TutorialSupporter::CloseAllPopup() {
    if (const Handle<FactorySceneUI> factory = FactorySceneUI::Instance()) factory->HideAllPopup();
}

void TutorialSupporter::ShowStory() {
    if (const Handle<FactorySceneUI> factory = FactorySceneUI::Instance()) factory->ShowStory();
}

void TutorialSupporter::CloseStory() {
    if (const Handle<FactorySceneUI> factory = FactorySceneUI::Instance()) factory->CloseStory();
}

// `gems` is a reference, so the assignment changes the record itself. It only ever raises the
// amount: 100 becomes 140, while 200 stays 200.
void TutorialSupporter::MakeSureGemEnoughToContinue() {
    int& gems = Player().gem.value;
    if (gems < kGemsToContinue) gems = kGemsToContinue;
}

void TutorialSupporter::MakeSureFirstAchievementToContinue() {
    if (const Handle<AchievementPopup> popup = AchievementPopup::Instance()) popup->RecheckAchievement1();
}

// The flag goes into the record even when the factory's interface is absent; the routine for the
// top bar then simply does not start.
void TutorialSupporter::SetEnableAchievement() {
    Player().activeAchievement = true;
    if (const Handle<FactorySceneUI> factory = FactorySceneUI::Instance())
        StartRoutine(factory->topBar->EnableAchievement());
}

// Allows random orders in the record first, then brings the parts of the factory that exist up to
// date: the queue, the buy button of machine 1 and the upgrade hint of machine 0. Each part is
// tested by itself, so one that is absent does not hold up the others.
void TutorialSupporter::SetCanRandomOrder() {
    Player().canGenerateOrder = true;
    if (const Handle<OrderPanel> orders = OrderPanel::Instance()) orders->queue->CanGenerateOrder();
    if (FactoryMachine* paint = Machine(1)) paint->purchase->buyButton->Owner().SetActive(true);
    MachineUpgradeHint();
}

void TutorialSupporter::MachineUpgradeHint() {
    if (FactoryMachine* sawmill = Machine(0)) sawmill->hints->TutorialShowUpgradeHint();
}

void TutorialSupporter::ShowTutorialMachineGetResult() {
    if (FactoryMachine* sawmill = Machine(0)) sawmill->hints->TutorialShowResultFx();
}

void TutorialSupporter::PaintMachineNotice() {
    Log::Warning("Show Bang");
    if (FactoryMachine* paint = Machine(1)) {
        Object& tag = paint->purchase->buyButton->Owner();
        // The last argument is a delay, not a length: the tag rests for half a second before its
        // pulse begins.
        Pulse(tag, {kPulseScale, kPulseScale}, {1, 1}, kPulseSeconds);
    }
}

void TutorialSupporter::OpenMapNotice() {
    const Handle<FactorySceneUI> factory = FactorySceneUI::Instance();
    if (factory && factory->openMapButton) {
        Pulse(factory->openMapButton->Owner(), {kPulseScale, kPulseScale}, {1, 1});
    }
    // Stands outside the test on purpose of the count: the step is tracked even when there is no
    // button to pulse.
    ServiceCenter::Instance()->AnalyticTracking(TRACKINGEVENTS::TUT2_Completed);
}

void TutorialSupporter::Highlight3OrderInMap() {
    if (const Handle<MapPopup> map = MapPopup::Instance()) map->Highlight3Order();
}

namespace {

// A name that `FindDialogue` does not find shows nothing, and the step goes on.
void ShowDialogue(std::string_view name) {
    if (Object* dialogue = TutorialSupporter::FindDialogue(name)) dialogue->SetActive(true);
}

}  // namespace

void TutorialSupporter::ShowTutorialCustomerSayGood() {
    ShowDialogue("TutorialCustomerSayGood");
}

void TutorialSupporter::ShowTutorialMaxSayNewOrder() {
    ShowDialogue("TutorialMaxSayNewOrder");
}

void TutorialSupporter::ShowTutorialMaxSayBooster() {
    ShowDialogue("TutorialMaxSayBooster");
}

void TutorialSupporter::ShowTutorialLilySayUseGem() {
    ShowDialogue("TutorialLilySayUseGem");
}

void TutorialSupporter::ShowTutorialLilySayFinishBooster() {
    ShowDialogue("TutorialLilySayFinishBooster");
}

void TutorialSupporter::CheckActiveDecor(std::string_view itemName) {
    if (const Handle<TutorialManager> manager = TutorialManager::Instance())
        static_cast<void>(manager->CheckCheckPoint(itemName));
}

void TutorialSupporter::GoToHouseMap() {
    StartRoutine(UIBeforeLoadScene());
}

// The scene is looked up before anything moves, and the room's interface is moved out only when
// the room is the active scene. The wait gives the interface 0.3 seconds to leave before the
// loading cover is asked for.
Routine TutorialSupporter::UIBeforeLoadScene() {
    const bool isInRoom = Current<Scenes>().ActiveName() == scene::kRoom;
    PopupManager::Instance()->MoveOutUI();
    if (isInRoom && RoomSceneUI::Instance()) RoomSceneUI::Instance()->MoveOutUI();
    co_yield Seconds{kBeforeHouseMap};
    PopupManager::Instance()->ShowLoadingCover(scene::kHouseMap);
}

// Pulses the picture of each decor card and then each trash item that is active in the room. The
// two halves are independent: missing cards do not stop the trash from being shown.
void TutorialSupporter::DecorAndTrashNotice() {
    const Handle<RoomSceneUI> room = RoomSceneUI::Instance();
    if (room && room->cards && room->cards->decorContent) {
        for (const auto& card : room->cards->decorContent->Children()) {
            // The picture is the card's first child, so a card without children has nothing to
            // pulse.
            if (card->ChildCount() == 0) continue;
            Object& picture = card->Child(0);
            const Vec2 rest = picture.Scale();
            // The picture grows by 1.01 times its own scale, and comes back.
            Pulse(picture, rest * 2.01f, rest);
            // A second way back to rest, beside the tween's own stop callback: after 1.55 seconds
            // the scale is set again.
            StartRoutine(ResetDecorAndTrashNotice(picture, rest));
        }
    }
    const Handle<RoomManager> registry = RoomManager::Instance();
    if (!registry) return;
    for (TrashItem* trash : registry->Owner().GetAllInChildren<TrashItem>()) {
        if (!trash->Owner().IsActiveInHierarchy()) continue;
        Pulse(trash->Owner(), {kPulseScale, kPulseScale}, {1, 1});
        StartRoutine(ResetDecorAndTrashNotice(trash->Owner(), {1, 1}));
    }
}

// The parameters are taken by value, as a routine outlives the call that starts it: references to
// the caller's `rest` or loop variable would be gone after the wait. The handle shows whether the
// object is still there.
Routine TutorialSupporter::ResetDecorAndTrashNotice(Handle<Object> child, Vec2 vScale) {
    co_yield Seconds{kPulseResetSeconds};
    if (child) child->SetScale(vScale);
}

}  // namespace brevanta
