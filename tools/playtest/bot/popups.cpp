/*
 * Tries a fixed list of button names while a modal is open.
 */
#include "playtest/bot/popups.h"

#include <algorithm>

#include "ui/overlay/modal.h"

namespace brevanta::playtest {
namespace {

/// In order of preference.
constexpr std::string_view kWaysOut[] = {"claimButton",  "confirmBtn",  "completeButton", "okButton",
                                         "giveUpButton", "closeButton", "CancelButton",   "cancelButton"};

}  // namespace

bool DismissPopup(Hand& hand) {
    if (!Modal::IsAnyOpen()) return false;
    // Stops at the first tap that works, so one call presses one button; the wait comes only when
    // all fail.
    if (std::ranges::none_of(kWaysOut, [&hand](std::string_view button) { return hand.Tap(button); }))
        hand.Wait(Hand::kGlance);
    return true;
}

}  // namespace brevanta::playtest
