/*
 * Fills the object slots of the tutorial's steps by two routes, and puts listeners on the buttons
 * found. Objects can offer themselves through DoYouNeedMyTransform, which matches their names
 * against the names in each step; or a find callback, given a step's index, looks its object up in
 * a popup or on the overlay. OnStart runs those callbacks and adds listeners to slots that are
 * already filled, so the table has to be in `steps` before it. A click then goes to
 * TutorialManager as NextStep or CheckPoint. Two lists and a set of flags remember which listeners
 * were added.
 */
#include "tutorial/tutorial_supporter.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/widgets/button.h"
#include "shop/achievement_popup.h"
#include "shop/booster_popup.h"
#include "shop/shop_popup.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_manager.h"
#include "ui/overlay/popup_manager.h"

namespace brevanta {
namespace {

/// What `name` means when it is, or begins with, the name of `t`: "A" is t itself and "A/B" its child.
Object* Resolve(std::string_view name, Object& t) {
    // The slash is part of the test, so that for an object named "Shop" the name "Shop/List/Item"
    // looks up "List/Item", while "Shopkeeper/Item" gives null.
    if (name == t.name) return &t;
    return name.starts_with(t.name + "/") ? t.Find(name.substr(t.name.size() + 1)) : nullptr;
}

/// What a name such as "C/A/B", in which the names of t's parents come first, means below `t`.
Object* ResolveBelowParents(std::string_view name, Object& t) {
    // For t named "A", "C/A/B" splits into the chain "C" and the rest "A/B", which Resolve then
    // reads. The slash on both sides means that a name which starts or ends with t's own name is
    // not matched here.
    const std::size_t at = name.find("/" + t.name + "/");
    if (at == std::string_view::npos) return nullptr;

    std::string_view chain = name.substr(0, at);
    // The chain is compared from its right end, nearest parent first, and loses one name with each
    // parent that agrees.
    for (const Object* parent = t.Parent(); parent && !chain.empty(); parent = parent->Parent()) {
        const std::size_t slash = chain.rfind('/');
        // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole chain is
        // compared as the last name left.
        if (chain.substr(slash + 1) != parent->name) return nullptr;
        chain = slash == std::string_view::npos ? "" : chain.substr(0, slash);
    }
    return Resolve(name.substr(at + 1), t);
}

/// How an object came to be bound, for the log: 1 and 2 are checkpoints, 3 and 4 the start of a drag, 5 and 6
/// its end, 7 to 9 the first hole. The lower of a pair is the offered object itself, the higher one below it;
/// 9 is one below it whose name also gives the names of its parents.
void LogBinding(int kind) {
    Log::Info("Try DoYouNeedMyTransform {}.", kind);
}

int KindOf(const Object* found, const Object& t, int itself) {
    return found == &t ? itself : itself + 1;
}

/// The first object called `name` anywhere below `root`.
Object* FindBelow(const Object& root, std::string_view name) {
    // Depth first: a child's whole subtree is searched before its next sibling, and `root` itself
    // is not compared. Where a name occurs twice, this order decides which object is bound.
    for (const auto& child : root.Children()) {
        if (child->name == name) return child.get();
        if (Object* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

Object* BoosterCardNamed(std::string_view name) {
    const Handle<BoosterPopup> popup = BoosterPopup::Instance();
    return popup ? popup->GetTutorialBoosterByName(name) : nullptr;
}

Object* FirstBoosterCard() {
    const Handle<BoosterPopup> popup = BoosterPopup::Instance();
    // The count is tested first because the card comes back as a reference, which cannot say that
    // there is none.
    return popup && popup->haveScrollRect->content->ChildCount() > 0 ? &popup->GetTutorialFirstBooster()
                                                                     : nullptr;
}

Object* AchievementToTeach() {
    const Handle<AchievementPopup> popup = AchievementPopup::Instance();
    return popup ? popup->GetAchievementTransform("ProduceMaterial1") : nullptr;
}

Object* CancelButtonBelow(const Handle<Object>& popup) {
    return popup && popup->ChildCount() > 0 ? FindBelow(popup->Child(0), "CancelButton") : nullptr;
}

}  // namespace

Object* TutorialSupporter::FindDialogue(std::string_view name) {
    const Handle<PopupManager> overlay = PopupManager::Instance();
    return overlay ? FindBelow(overlay->Owner(), name) : nullptr;
}

void TutorialSupporter::AddSteps(std::vector<Step> table) {
    for (Step& step : table) {
        // A `restartStep` of 0 counts as not given: step 12 with 0 restarts at 12. New steps go at
        // the end, so indices already handed to find callbacks still point at the same steps.
        if (step.restartStep == 0) step.restartStep = step.step;
        steps.push_back(std::make_shared<Step>(std::move(step)));
    }
}

StepRef TutorialSupporter::GetStep(int step) const {
    const auto found = std::ranges::find(steps, step, &Step::step);
    return found == steps.end() ? nullptr : *found;
}

bool TutorialSupporter::DoYouNeedMyTransform(Object& t) {
    if (tutorial::IsDone()) return false;
    Log::Info("Try DoYouNeedMyTransform.");
    bool isTaken = false;
    for (const StepRef& step : steps) {
        // Both offers run for every step, since |= does not short-circuit. One object can thus
        // fill several slots of a step, and slots in several steps.
        isTaken |= OfferToCheckpoints(*step, t);
        isTaken |= OfferToOtherSlots(*step, t);
    }
    Log::Info("End DoYouNeedMyTransform.");
    return isTaken;
}

std::vector<TutorialStepTransformInfo> TutorialSupporter::WhatStepYouNeedMyTransform(const Object& t) const {
    std::vector<TutorialStepTransformInfo> infos;
    if (tutorial::IsDone()) return infos;
    for (const StepRef& step : steps) {
        const auto& checkpoints = step->transformsToCheck;
        const auto checkpoint = std::find(checkpoints.begin(), checkpoints.end(), &t);
        // Slots are compared by identity, not by name, so this reports what has been bound so far.
        // An object that appears twice among the checkpoints is reported at its first index.
        const TutorialStepTransformInfo info{
            .step = step->step,
            .isTransformDragFrom = step->transformDragFrom == &t,
            .isTransformDragTo = step->transformDragTo == &t,
            .isTransformFollow = step->transformToFollow == &t,
            .isMove = step->transformAllowMove == &t,
            .nTransformCheck =
                checkpoint == checkpoints.end() ? -1 : static_cast<int>(checkpoint - checkpoints.begin())};
        if (info.isTransformDragFrom || info.isTransformDragTo || info.isTransformFollow || info.isMove ||
            info.nTransformCheck >= 0) {
            infos.push_back(info);
        }
    }
    return infos;
}

void TutorialSupporter::AdvanceOnClick(Object& target) {
    // This list is separate from the one for checkpoints, so that one button can carry both kinds
    // of listener, yet no kind twice.
    Listen(target, addedTTransforms,
           [](Object& clicked) { TutorialManager::Instance()->NextStep(&clicked); });
}

void TutorialSupporter::CheckPointOnClick(Object& target) {
    Listen(target, addedT1Transforms,
           [](Object& clicked) { TutorialManager::Instance()->CheckPoint(clicked); });
}

void TutorialSupporter::OnStart() {
    if (tutorial::IsDone()) return;
    Log::Info("Tutorial Supporter Start. This is safe work.");
    for (int i = 0; i < std::ssize(steps); ++i) {
        const Step& step = *steps[i];
        // Such a step leaves its binding to its callback, which gets the index in `steps`, not the
        // step's number. The rest of the loop body is skipped, so its `findCheckpointCallback`
        // does not run here.
        if (step.isActionFind) {
            if (step.findTranformCallback) step.findTranformCallback(i);
            continue;
        }
        if (step.transformToFollow) AdvanceOnClick(*step.transformToFollow);
        for (const Handle<Object>& checkpoint : step.transformsToCheck) {
            // A checkpoint can be null here, because OfferToCheckpoints fills the list with nulls
            // until the named objects turn up.
            if (step.isMultiCheck && checkpoint) CheckPointOnClick(*checkpoint);
        }
        if (step.isActionFindCheck && step.findCheckpointCallback) step.findCheckpointCallback(i);
    }
    Log::Info("Tutorial Supporter Finish Start. This is safe work.");
}

bool TutorialSupporter::OfferToCheckpoints(Step& step, Object& t) {
    if (!step.isMultiNameCheck) return false;
    const std::size_t count = step.namesToCheck.size();
    // Slot k belongs to name k, so both lists need the same length. Three names and an empty list
    // give three nulls; a list of any other length is replaced, and what it held is dropped.
    if (step.transformsToCheck.size() != count) step.transformsToCheck.assign(count, nullptr);
    bool isTaken = false;
    for (std::size_t k = 0; k < count; ++k) {
        if (Object* found = Resolve(step.namesToCheck[k], t)) {
            // A later object that matches the same name takes the slot over; there is no test for
            // one already bound.
            step.transformsToCheck[k] = found;
            LogBinding(KindOf(found, t, 1));
            CheckPointOnClick(*found);
            isTaken = true;
        }
    }
    return isTaken;
}

bool TutorialSupporter::OfferToOtherSlots(Step& step, Object& t) {
    bool isTaken = false;
    // A kind of 0 binds without a listener.
    const auto bind = [&](Handle<Object>& slot, Object* found, int kind) {
        // A name that did not resolve leaves the slot as it was. This also lets bindNamed work out
        // a kind before it knows whether anything was found.
        if (!found) return;
        slot = found;
        if (kind > 0) {
            LogBinding(kind);
            AdvanceOnClick(*found);
        }
        isTaken = true;
    };
    const auto bindNamed = [&](Handle<Object>& slot, std::string_view name, int itself) {
        Object* found = Resolve(name, t);
        bind(slot, found, KindOf(found, t, itself));
    };
    // The two ends of a drag are bound anew by each object that matches, whereas the two slots
    // after them keep the first object they get.
    if (step.isDrag) {
        bindNamed(step.transformDragFrom, step.nameDragFrom, 3);
        bindNamed(step.transformDragTo, step.nameDragTo, 5);
    }
    if (!step.transformAllowMove) bind(step.transformAllowMove, Resolve(step.nameToAllowMove, t), 0);
    if (!step.transformToFollow) {
        Object* found = Resolve(step.nameToFind, t);
        // For t named "A", the name "A" gives 7, "A/B" gives 8, and "C/A/B", which Resolve cannot
        // match, is left to ResolveBelowParents as 9.
        const int kind = found ? KindOf(found, t, 7) : 9;
        bind(step.transformToFollow, found ? found : ResolveBelowParents(step.nameToFind, t), kind);
    }
    return isTaken;
}

void TutorialSupporter::Listen(Object& target, std::vector<Handle<Object>>& listening,
                               std::function<void(Object&)> action) {
    Button* button = target.Get<Button>();
    // An object without a button is not put on the list, so a later call can still bind it once it
    // has one. The search of the list keeps one click from running the action twice.
    if (!button || std::ranges::count(listening, Handle<Object>(target)) > 0) return;
    listening.emplace_back(target);
    // Bound, so that it stays when a popup replaces the actions of its button.
    button->onClick.Bind(
        [supporter = Handle<TutorialSupporter>(*this), clicked = Handle<Object>(target), action] {
            // Whether the tutorial is done is asked at each click, so listeners that were added
            // earlier fall silent when it ends and need not be removed.
            if (supporter && !tutorial::IsDone()) action(*clicked);
        });
}

void TutorialSupporter::FindTutorialCustomerSayGoodTransformCheck(int i) {
    AddCheckpoint(i, FindDialogue("TutorialCustomerSayGood"), bAddedCustomerSayGoodListener);
}

void TutorialSupporter::FindTutorialMaxSayNewOrderTransformCheck(int i) {
    AddCheckpoint(i, FindDialogue("TutorialMaxSayNewOrder"), bAddedMaxSayNewOrderListener);
}

void TutorialSupporter::FindTutorialAchievementTransformCheck(int i) {
    // With `listens` false, AddCheckpoint does not touch the flag; the variable is there only to
    // give its reference something to bind to.
    bool unused = false;
    AddCheckpoint(i, AchievementToTeach(), unused, false);
}

void TutorialSupporter::FindTutorialAchievementTransformFollow(int i) {
    Follow(i, AchievementToTeach());
}

void TutorialSupporter::FindTutorialMaxSayBoosterTransformCheck(int i) {
    AddCheckpoint(i, FindDialogue("TutorialMaxSayBooster"), bAddedMaxSayBoosterListener);
}

void TutorialSupporter::FindTutorialFirstBoosterTransformFollow(int i) {
    // The card becomes both the object the hole follows and the start of the drag, as for the
    // named cards below.
    Follow(i, FirstBoosterCard(), true);
}

void TutorialSupporter::FindTutorialBooster12TransformFollow(int i) {
    Follow(i, BoosterCardNamed("Booster_1.2"), true);
}

void TutorialSupporter::FindTutorialBooster32TransformFollow(int i) {
    Follow(i, BoosterCardNamed("Booster_3.2"), true);
}

void TutorialSupporter::FindTutorialBooster42TransformFollow(int i) {
    Follow(i, BoosterCardNamed("Booster_4.2"), true);
}

void TutorialSupporter::FindTutorialLilySayUseGemTransformCheck(int i) {
    AddCheckpoint(i, FindDialogue("TutorialLilySayUseGem"), bAddedLilySayUseGemListener);
}

void TutorialSupporter::FindTutorialLilySayFinishBoosterTransformCheck(int i) {
    AddCheckpoint(i, FindDialogue("TutorialLilySayFinishBooster"), bAddedLilySayFinishBoosterListener);
}

void TutorialSupporter::FindTutorialCloseShopTransformFollow(int i) {
    const Handle<ShopPopup> shop = ShopPopup::Instance();
    FollowAndAdvance(i, shop ? CancelButtonBelow(shop->popup) : nullptr, bAddedCloseShopListener);
}

void TutorialSupporter::FindTutorialCloseBoosterTransformFollow(int i) {
    const Handle<BoosterPopup> popup = BoosterPopup::Instance();
    FollowAndAdvance(i, popup ? CancelButtonBelow(popup->popup) : nullptr, bAddedCloseBoosterListener);
}

void TutorialSupporter::RefindMaxSayBoosterCheckPoint(int step) {
    Refind(step, &TutorialSupporter::FindTutorialMaxSayBoosterTransformCheck);
}

void TutorialSupporter::RefindAchievementCheckPoint(int step) {
    // This fills the step's `transformToFollow`; it adds no checkpoint.
    Refind(step, &TutorialSupporter::FindTutorialAchievementTransformFollow);
}

void TutorialSupporter::RefindBoosterFollow(int step) {
    Refind(step, &TutorialSupporter::FindTutorialFirstBoosterTransformFollow);
}

void TutorialSupporter::RefindBooster12Follow(int step) {
    Refind(step, &TutorialSupporter::FindTutorialBooster12TransformFollow);
}

void TutorialSupporter::RefindBooster32Follow(int step) {
    Refind(step, &TutorialSupporter::FindTutorialBooster32TransformFollow);
}

void TutorialSupporter::RefindBooster42Follow(int step) {
    Refind(step, &TutorialSupporter::FindTutorialBooster42TransformFollow);
}

void TutorialSupporter::RefindCloseShopFollow(int step) {
    Refind(step, &TutorialSupporter::FindTutorialCloseShopTransformFollow);
}

void TutorialSupporter::RefindCloseBoosterFollow(int step) {
    Refind(step, &TutorialSupporter::FindTutorialCloseBoosterTransformFollow);
}

void TutorialSupporter::AddCheckpoint(int i, Object* found, bool& isListening, bool listens) {
    // A search that found nothing, or an index outside the table, changes nothing, so callers can
    // pass on a null result unchecked.
    if (!found || i < 0 || i >= std::ssize(steps)) return;
    steps[i]->transformsToCheck.emplace_back(*found);
    // std::exchange sets the flag and returns its old value, so only the first call gets past it.
    // `listens` is tested before it, which leaves the flag alone when no listener is wanted.
    if (!listens || std::exchange(isListening, true)) return;
    if (Button* button = found->Get<Button>()) {
        button->onClick.Bind(
            [supporter = Handle<TutorialSupporter>(*this), clicked = Handle<Object>(*found)] {
                const Handle<TutorialManager> manager = TutorialManager::Instance();
                // The manager is looked up at the click, not when the listener is added. A click
                // while it is still processing is dropped, not queued.
                if (supporter && clicked && manager && !manager->IsDone && !manager->IsProcessing)
                    manager->CheckPoint(*clicked);
            });
    }
}

void TutorialSupporter::Follow(int i, Object* found, bool alsoDragFrom) {
    if (!found || i < 0 || i >= std::ssize(steps)) return;
    // Replaces whatever the step followed before, which is what lets the Refind methods point it
    // at an object made anew.
    steps[i]->transformToFollow = found;
    if (alsoDragFrom) steps[i]->transformDragFrom = found;
}

void TutorialSupporter::FollowAndAdvance(int i, Object* found, bool& isListening) {
    Follow(i, found);
    // Null is tested before the flag is set, so that a search made too early does not use up the
    // one chance to add the listener.
    if (!found || std::exchange(isListening, true)) return;
    if (Button* button = found->Get<Button>()) {
        button->onClick.Bind(
            [supporter = Handle<TutorialSupporter>(*this), clicked = Handle<Object>(*found)] {
                const Handle<TutorialManager> manager = TutorialManager::Instance();
                if (supporter && clicked && manager && !manager->IsDone && !manager->IsProcessing)
                    manager->NextStep(clicked.Get());
            });
    }
}

void TutorialSupporter::Refind(int step, void (TutorialSupporter::*find)(int)) {
    const auto found = std::ranges::find(steps, step, &Step::step);
    // Turns a step's number into the index that the find callbacks take: with steps numbered 10,
    // 20 and 30, number 20 gives index 1. An unknown number does nothing.
    if (found != steps.end()) (this->*find)(static_cast<int>(found - steps.begin()));
}

}  // namespace brevanta
