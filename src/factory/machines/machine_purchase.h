#pragma once

#include "engine/scene/object.h"

namespace brevanta {

class Button;
class BuyMachineButton;
class DetailForestElement;
class FactoryMachine;
class Particles;
class Text;

/// What coins do for a machine: its price tag, its purchase and its levels.
class MachinePurchase : public Component {
public:
    explicit MachinePurchase(FactoryMachine& machine);

    void ShowBuy();
    /// Does nothing unless the machine is for sale and the coins cover it.
    void Buy();
    /// The machine before this one is owned: offers this one as soon as its spot is clear.
    void UnlockBuy();

    void ShowUpgrade();
    /// One level, if `MachineRules::CanUpgrade` allows it.
    void Upgrade();
    /// Catches up with the levels bought while the upgrade popup was open: skin, house value, level-up.
    Routine LateUpgrade(bool bShowRate);

    void UpdateGold();

    /// The price tag, and the button on it.
    Handle<BuyMachineButton> buyMachineButton;
    Handle<Button> buyButton;
    /// The obstacle on the machine's spot, if it has one.
    Handle<DetailForestElement> detailForestElement;

    Handle<Button> upgradeButton;
    Handle<Text> levelText;
    /// Shown while the coins cover another level.
    Handle<Object> upgradeAvailableImage;
    Handle<Particles> fxUpgrade;

private:
    void OnStart() override;

    [[nodiscard]] bool IsSpotClear() const;
    void OfferAtStart();
    /// Clears a fallen obstacle for good, and offers the machine once its spot is clear.
    void OfferSpot();
    void OfferWhenClear();
    void ShowTagIfOrdersRun();
    void TakeSpot();
    void GainLevel(double cost);
    void CountPurchase() const;
    void CountUpgrade() const;
    void ShowLevel();
    void ApplySkin();
    Routine CelebratePurchase();

    Handle<FactoryMachine> machine_;
    int prevLevelUpgrade = 0;
};

}  // namespace brevanta
