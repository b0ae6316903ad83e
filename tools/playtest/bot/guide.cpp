#include "playtest/bot/guide.h"

#include "engine/gfx/camera.h"
#include "playtest/screen.h"
#include "room/items/item.h"
#include "room/items/item_movement.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_manager.h"

namespace brevanta::playtest {
namespace {

/// A hole as wide as the screen highlights nothing: the tutorial is talking, or waiting.
bool IsHighlighting(const TutorialMasker& masker) {
    const Vec2 size = masker.GetMaskSize();
    return masker.IsShowing() && size.x > 0 && size.x < kScreenSize.x;
}

/// From the middle of the screen, up, to the top left, down.
Vec2 OnScreen(Vec2 hole) {
    return {kScreenSize.x / 2 + hole.x, kScreenSize.y / 2 - hole.y};
}

/// Where the hand shows a drag ending. A piece of furniture is carried above the finger, so the finger goes
/// below its spot.
Vec2 DragEnd(const Object& to) {
    const Item* piece = to.Get<Item>();
    const Camera* camera = Camera::Main();
    if (!piece || !camera) return OnScreen(TutorialMasker::HoleCenter(to));
    return Flipped(camera->WorldToScreen(piece->GetOriginPosition() - kCarryOffset));
}

}  // namespace

std::optional<Highlight> Highlighted() {
    if (tutorial::IsDone()) return std::nullopt;
    const Handle<TutorialManager> manager = TutorialManager::Instance();
    const TutorialMasker* masker = manager ? manager->Masker() : nullptr;
    if (!masker || !IsHighlighting(*masker)) return std::nullopt;
    Highlight highlight{OnScreen(masker->GetMaskPosition())};
    const StepRef& step = manager->CURRENT_STEP();
    if (step && step->isDrag && step->transformDragTo) highlight.dragTo = DragEnd(*step->transformDragTo);
    return highlight;
}

bool Guide::Step() {
    if (tutorial::IsDone()) return false;
    const Handle<TutorialManager> manager = TutorialManager::Instance();
    if (manager->IsProcessing) {
        hand_.Wait(Hand::kGlance);
        return true;
    }
    if (hand_.Tap("TutorialDialogue/TapArea") || hand_.Tap("storyTapArea")) return true;
    if (const std::optional<Highlight> highlight = Highlighted()) {
        if (highlight->dragTo) {
            hand_.DragAt(highlight->point, *highlight->dragTo);
        } else {
            hand_.TapAt(highlight->point);
        }
        hand_.Wait(Hand::kGlance);
        return true;
    }
    const TutorialMasker* masker = manager->Masker();
    if (masker && masker->IsShowing()) {
        hand_.Wait(Hand::kGlance);
        return true;
    }
    // Free meanwhile.
    return false;
}

}  // namespace brevanta::playtest
