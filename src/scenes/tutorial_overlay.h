#pragma once

namespace brevanta {

class PopupManager;

/// The tutorial's mask, arrow and hand, and Max and Lily's dialogue on the overlay. They live for the whole
/// run, and are made once, when the first scene that has steps is built.
void AddTutorial(PopupManager& overlay, int tutorialMaxStep);

}  // namespace brevanta
