#pragma once

#include "engine/scene/object.h"
#include "engine/text/text.h"

namespace brevanta {

/// Celebrates a new house level and pays gems for every level gained since the last time.
class LevelUpPopup : public Component {
public:
    static constexpr int kGemsPerLevel = 10;

    [[nodiscard]] static int GetGemByLevel(int /*level*/) { return kGemsPerLevel; }

    /// Opens the popup if the house level is above the last one rewarded. While the tutorial leads, the popup
    /// would lie under its dim or its story, neither to be read nor closed, so it waits until the player is
    /// free.
    void ShowIfLevelUp(bool rate = false);
    /// Pays at once; the top bar hears of it when the popup closes. With `rate`, the invitation to rate the
    /// game follows.
    void ShowPopup(int level, bool rate);
    void ClosePopup();
    [[nodiscard]] bool IsOpen() const { return Owner().IsActive(); }

    Handle<Text> levelText;
    Handle<Text> gemText;
    bool showRate = false;
    int currentLevel = 0;
    int currentGem = 0;

private:
    bool isWaitingForTutorial_ = false;
    bool rateAfterTutorial_ = false;
};

}  // namespace brevanta
