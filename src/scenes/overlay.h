#pragma once

namespace brevanta {

class PopupManager;

/// The overlay with its scene-change cover. The first scene adds it, and it stays for the whole run.
PopupManager& AddOverlay();

}  // namespace brevanta
