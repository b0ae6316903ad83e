#include "playtest/bot/guide.h"

#include "tutorial/tutorial.h"
#include "tutorial/tutorial_manager.h"

namespace brevanta::playtest {
namespace {

/// A hole as wide as the screen highlights nothing: the tutorial is talking, or waiting.
bool IsHighlighting(const TutorialMasker& masker) {
    const Vec2 size = masker.GetMaskSize();
    return masker.IsShowing() && size.x > 0 && size.x < kScreenSize.x;
}

}  // namespace

bool Guide::Step() {
    if (tutorial::IsDone()) return false;
    const Handle<TutorialManager> manager = TutorialManager::Instance();
    if (manager->IsProcessing) {
        hand_.Wait(Hand::kGlance);
        return true;
    }
    if (hand_.Tap("TutorialDialogue/TapArea") || hand_.Tap("storyTapArea")) return true;
    const TutorialMasker* masker = manager->Masker();
    if (masker && IsHighlighting(*masker)) {
        const Vec2 hole = masker->GetMaskPosition();
        hand_.TapAt({kScreenSize.x / 2 + hole.x, kScreenSize.y / 2 - hole.y});
        hand_.Wait(Hand::kGlance);
        return true;
    }
    if (masker && masker->IsShowing()) {
        hand_.Wait(Hand::kGlance);
        return true;
    }
    // Free meanwhile.
    return false;
}

}  // namespace brevanta::playtest
