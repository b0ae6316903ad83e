#pragma once

#include "engine/widgets/text_input.h"

namespace brevanta {

/// Redeems a promotion code for coins or gems, once on a device.
class PromoCodePopup : public Component {
public:
    /// For the hidden button: the first ten calls after a close only count.
    void ShowPopup();
    void Open();
    /// A wrong or used code changes nothing.
    void EnterPromoCode();
    void ClosePopup();

    Handle<Object> popup;
    Handle<TextInput> promoInput;
    int count = 0;
};

}  // namespace brevanta
