/*
 * Builds the window for typing a promo code and puts its `PromoCodePopup` on the controller's own
 * object. The submit of the field and the button lead to the same `EnterPromoCode`. The last steps
 * reach into the shop's bank and the settings to bind two ways in, so both screens must have been
 * built and stored in the controller before this runs.
 */
#include "factory/factory_scene_ui.h"
#include "factory/settings_popup.h"
#include "scenes/factory/offer_screens.h"
#include "shop/bank.h"
#include "shop/promo_code_popup.h"
#include "shop/shop_popup.h"
#include "ui/kit/kit.h"

namespace brevanta {

using namespace kit;

void AddPromoCodes(const FactoryStage& stage) {
    PromoCodePopup& promo = stage.controller.Owner().Add<PromoCodePopup>();
    const PopupParts frame = PopupFrame(stage.dialogs, "promoCodePopup", "Promo code", {780, 660});
    Object& panel = frame.panel;
    promo.popup = frame.root;
    frame.close.onClick.Bind(promo, &PromoCodePopup::ClosePopup);

    Bob(Picture(panel, "Picture", "shop/ticket", {{0, 150}, {285, 190}}).Owner(), {0, 8}, 1);
    Label(panel, "Hint", "Each code works once. Capitals matter!", {{0, 20}, {680, 44}},
          {32, kCenter, kSoftInk});
    promo.promoInput = Field(panel, "promoInput", "Tap here and type your code", {{0, -74}, {620, 92}});
    promo.promoInput->onSubmit.Bind(promo, &PromoCodePopup::EnterPromoCode);
    TextButton(panel, "confirmButton", "Redeem", Tint::Green, {{0, 104}, {340, 104}, kBottom})
        .onClick.Bind(promo, &PromoCodePopup::EnterPromoCode);

    stage.controller.shopPopup->bank->promoCodeButton->onClick.Bind(promo, &PromoCodePopup::Open);

    // The hidden way in lies over the version in the settings.
    Object& settings = stage.controller.settings->settingPopup->Child(0);
    // The spot goes on the first child of the settings popup, picked by position, so a new child
    // placed before it would move the spot there.
    Image& spot = Box(settings, "hiddenPromoButton", {{0, 84}, {300, kSmallestTouch}, kBottom}).Add<Image>();
    spot.color = kClear;
    // The image is invisible but still has to catch the pointer, or the button on it would get no
    // clicks.
    spot.catchesPointer = true;
    spot.Owner().Add<Button>().onClick.Bind(promo, &PromoCodePopup::ShowPopup);
}

}  // namespace brevanta
