#pragma once

#include <string>

#include "scenes/factory/factory_scene.h"
#include "ui/kit/frames.h"

namespace brevanta {

class FactoryManager;

/// The x2 and x5 boosts and the free gems. The shop and the achievements must be there already.
void AddVideoOffers(const FactoryStage& stage);
void AddGiftPick(const FactoryStage& stage);
void AddVisitors(const FactoryStage& stage, FactoryManager& registry);

// The parts that these screens share.

struct VideoOfferParts {
    kit::PopupParts frame;
    /// In front of the rays, for a picture of the reward.
    Object& showcase;
    Text& description;
};
/// A popup that offers something for a video. Closing it frees the camera.
VideoOfferParts VideoOfferPopup(Object& parent, std::string name, std::string title);
/// The button at the foot of such a popup.
Button& WatchButton(Object& panel, std::string name);
/// A drawing at the screen's side that is a button and starts hidden. `word` goes under it, named "Text".
Button& SideButton(Object& hud, std::string name, std::string_view sprite, std::string word, int slot);

}  // namespace brevanta
