#pragma once

#include "core/single_instance.h"

namespace brevanta {

/// A full-screen cover, its object's first child, that the player taps away.
class AdsCover : public SingleInstance<AdsCover> {
public:
    static constexpr int kTapsToClose = 5;

    void ShowPopup() { SetShown(true); }
    void ClosePopup() { SetShown(false); }
    void Skip() {
        if (++count >= kTapsToClose) ClosePopup();
    }

    /// Taps since it was shown.
    int count = 0;

private:
    void SetShown(bool isShown) {
        Owner().Child(0).SetActive(isShown);
        count = 0;
    }
};

}  // namespace brevanta
