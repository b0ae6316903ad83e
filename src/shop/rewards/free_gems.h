#pragma once

#include "core/analytics/tracking_events.h"
#include "engine/text/text.h"

namespace brevanta {

/// Gems for a video, from the television button or the achievements popup, and the badge that tells when the
/// shop's own free gems are worth another look.
class FreeGems : public Component {
public:
    static constexpr int kNoticeSeconds = 5 * 60;

    void StartUp();
    /// Brings up the television button, once the tutorial is done.
    void SelfCoroutine() { RestartRoutine(checking_, CheckAdsForFreeGem()); }
    void StartWaitShowFreeGemNotice();

    void ShowPanelAdsForFreeGem();
    void ShowPanelAdsForFreeGemInAchie();
    void ShowAdsForFreeGem();
    void ShowAdsForFreeGemAchievement();

    Handle<Object> freeGemButton;
    Handle<Object> adsForFreeGemPanel;
    Handle<Text> freeGemText;
    Handle<Object> adsForFreeGemButton, adsForFreeGemAchieButton;
    Handle<Object> freeGemCongratulation;
    Handle<Text> freeGemCongratulationText;
    Handle<Object> freeGemNotice;

private:
    Routine CheckAdsForFreeGem();
    Routine WaitShowFreeGemNotice();

    void ShowPanel(bool isForAchievements);
    void Watch(std::function<void()> reward);
    void Pay(TRACKINGEVENTS completion);
    void OfferAnew();

    RoutineId checking_, waitingForNotice_;
};

}  // namespace brevanta
