#pragma once

#include <string>

#include "core/single_instance.h"
#include "ui/overlay/loading_cover.h"

namespace brevanta {

/// The overlay: a canvas that lies over every scene for the whole run. It carries the scene-change cover, the
/// tutorial's dialogues and the icons that fly from one panel to another.
class PopupManager : public SingleInstance<PopupManager, Lifespan::Run> {
public:
    static constexpr int kSortOrder = 100;

    /// Changes the scene under the cover.
    void ShowLoadingCover(std::string sceneToLoad);

    /// Activates `target` and springs its first child open, also in the middle of a `HideFx`.
    void ShowFx(Object& target);
    /// Shrinks the first child of `target` away, and then deactivates `target`.
    void HideFx(Object& target);

    // Each turns the mute over.
    void MuteMusic();
    void MuteSound();

    // These do nothing when the overlay lacks the background.
    void ShowTutorialBackground();
    void ShowTutorialTapText();
    void ShowTutorialBackground2();
    void HideTutorialBackground2();
    void ShowTutorialTapText2();
    void ShowTutorialBackground3();

    // The overlay has no bar of its own, so there is nothing for these to move or to redraw.
    Routine MoveInUI();
    void MoveOutUI() {}
    void UpdateGold() {}
    void UpdateCustomerNumber() {}
    void UpdateHouseValue() {}
    void UpdateEarning() {}

    /// The first two each hold a child "TapContinue".
    Handle<Object> tutorialBackground, tutorialBackground2, tutorialBackground3;
    Handle<LoadingCover> loadingCover;

private:
    void OnStart() override;
};

}  // namespace brevanta
