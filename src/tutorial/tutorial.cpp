/*
 * Passes the game's questions and reports on to the tutorial's manager, and offered objects to its
 * supporter. IsDone is true without a manager, so the functions that return early on it can use
 * the manager afterwards with no null check of their own. Offer does not ask whether the tutorial
 * is done.
 */
#include "tutorial/tutorial.h"

#include "core/service_center.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_supporter.h"

namespace brevanta::tutorial {

bool IsDone() {
    const Handle<TutorialManager> manager = TutorialManager::Instance();
    return !manager || manager->IsDone;
}

bool IsLeading() {
    const Handle<TutorialManager> manager = TutorialManager::Instance();
    if (!manager || manager->IsDone) return false;
    // A step that is not a wait, such as a page of the story, leads even without the mask.
    return manager->IS_TUTORIAL() || (manager->CURRENT_STEP() && !manager->IsNoTouch());
}

bool IsUnderway() {
    const Handle<TutorialManager> manager = TutorialManager::Instance();
    // Before loading has finished, a tutorial that is not done is not underway either.
    return manager && manager->IsLoaded && !manager->IsDone;
}

int CurrentStep() {
    const Handle<TutorialManager> manager = TutorialManager::Instance();
    return manager ? manager->tutorialStep : 0;
}

void Report(Object& control) {
    if (IsDone()) return;
    TutorialManager& manager = *TutorialManager::Instance();
    if (manager.IsCheckpoint()) {
        manager.CheckPoint(control);
    } else {
        manager.NextStep(&control);
    }
}

void ReportTap(Object& item) {
    if (IsDone()) return;
    const TutorialManager& manager = *TutorialManager::Instance();
    // A checkpoint step takes the tap even if it is also a drag step.
    if (manager.IsCheckpoint() || !manager.IsDrag()) Report(item);
}

void ReportDrop(Object& item) {
    if (!IsDone() && TutorialManager::Instance()->IsDrag()) TutorialManager::Instance()->EndDrag(item);
}

void Track(TUTORIALTRACKINGEVENTS event) {
    if (!IsDone()) ServiceCenter::Instance()->AnalyticTracking(event);
}

void Offer(Object& target) {
    if (const Handle<TutorialSupporter> supporter = TutorialSupporter::Instance())
        supporter->DoYouNeedMyTransform(target);
}

}  // namespace brevanta::tutorial
