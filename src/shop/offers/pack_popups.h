#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/single_instance.h"
#include "engine/anim/particles.h"
#include "engine/text/text.h"
#include "shop/packs.h"

namespace brevanta {

/// An offer comes at the full price and at two discounts.
inline constexpr int kOfferVariants = 3;

/// 1 for "1", 2 for "2", and 0, the full price, for any other text.
[[nodiscard]] int OfferVariant(std::string_view pack);

/// What the popups of the starter pack and the special pack have in common. They grant only the discounted
/// variants: the plain one is the bank's card.
class PackPopup {
public:
    void ClosePopup();
    [[nodiscard]] bool IsShowing() const { return popup->IsActive(); }

    Handle<Object> popup;
    /// Of variants 1 and 2.
    std::array<Handle<Object>, kOfferVariants - 1> discountBadges;
    Handle<Object> plainBoosters, discountBoosters;
    Handle<Text> costText;
    /// The full price, beside a discount.
    Handle<Text> preCostText;
    Handle<Text> gemText;
    Handle<Particles> confirmFx;
    std::string currentPackId;

protected:
    using Products = std::array<const char*, kOfferVariants>;

    void Show(const Products& products, int variant, int gems);
    void StartPurchase();
    /// Also marks the ladder's present rung as bought.
    void Grant(const Pack& pack);
};

/// Sells the starter pack: plain, 30% off or 70% off.
class StarterPackPopup : public SingleInstance<StarterPackPopup>, public PackPopup {
public:
    void ShowPopup(std::string_view pack);
    void Buy();
    void Confirm(std::string_view pack);

    /// Sends "Starter_Pack_<discount>_off_<what>_<show count>"; nothing for the plain variant.
    static void Report(int variant, std::string_view what);

    /// It follows the remote setting.
    int gemValue = 0;

private:
    void OnInstanceCreate() override;
};

/// Sells the special pack: plain, 30% off or 50% off.
class SpecialOfferPopup : public SingleInstance<SpecialOfferPopup>, public PackPopup {
public:
    void ShowPopup(std::string_view pack);
    void Buy() { StartPurchase(); }
    void Confirm(std::string_view pack);

private:
    void OnInstanceCreate() override;
};

}  // namespace brevanta
