#pragma once

#include "engine/gfx/image.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"

namespace brevanta {

/// Colours an outlined price green or red.
void ShowAffordable(Text& price, bool isAffordable);

/// The price tag on the plot of the next machine. It lights up while the coins cover the price.
class BuyMachineButton : public Component {
public:
    void SetCost(double cost);
    void UpdateGold();
    /// So that the tap which fells an obstacle does not also land on the tag that takes its place.
    void IgnoreTapsBriefly();

    Handle<Image> material;
    Handle<Text> costText;
    Handle<Object> fxObject;
    double dCost = 0;

private:
    void OnStart() override;
};

}  // namespace brevanta
