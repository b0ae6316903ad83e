#pragma once

#include <string_view>

#include "core/single_instance.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"

namespace brevanta {

/// Offers the next prestige step and takes it, which ends in a reload of the factory. Its own object stays
/// active, so the instance is there while the popup is closed.
class PrestigePopup : public SingleInstance<PrestigePopup> {
public:
    [[nodiscard]] static double GetPrestigeX();
    /// The record has been started over, but the old factory still stands and must make nothing more.
    [[nodiscard]] static bool IsMoving() { return Instance() && Instance()->IsDoingPrestige; }

    void ShowPopup(std::string_view title);
    void ClosePopup();
    void Prestige();

    Handle<Object> popup;
    Handle<Text> titleText;
    Handle<Text> prestigeText;
    Handle<Text> descriptionText;
    /// The value of a sample order, before and after.
    Handle<Text> numberLeftText, numberRightText;
    Handle<Button> confirmButton;
    Handle<Text> costText;
    bool IsDoingPrestige = false;

    /// A move has reached the map of this index. The order map listens, to unlock it.
    Event<int> onMapReached;

private:
    void OnStart() override;

    void ShowCost();
};

}  // namespace brevanta
