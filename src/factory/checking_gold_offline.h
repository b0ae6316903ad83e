#pragma once

#include <array>
#include <optional>
#include <span>

#include "core/record/materials.h"
#include "engine/base/date_time.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"

namespace brevanta {

/// Pays the machines for the time in which the factory did not run: a short absence and the time in a room at
/// once, a long one through a popup that offers to multiply it. It also stops the game's time while the
/// game is out of focus.
class CheckingGoldOffline : public Component {
public:
    static constexpr double kLongestPaid = 8 * 3600;
    /// Up to this many seconds are paid without asking.
    static constexpr double kLongestUnasked = 45;
    /// What doubling costs, and what the doubling video adds.
    static constexpr int kGems = 10;

    [[nodiscard]] static std::optional<DateTime> GetOfflineTime(std::string_view timeString) {
        return DateTime::Parse(timeString);
    }

    void Check();

    // The four ways to claim.
    void Claim();
    void ClaimDoubleForGems();
    void ClaimDoubleForVideo() { WatchVideo(2); }
    void ClaimTripleForVideo() { WatchVideo(3); }

    void CloseCongratulation();

    // Icons fly from the popup, or from the congratulation, to the machines and the top bar.
    void ShowMaterialFlyFx();
    void ShowMaterialAndGemFlyFx();
    void ShowGemFlyFx();

    Handle<Object> offLineGoldPopup;
    Handle<Text> timeAwayText;
    /// A tip, for a player with no output booster running.
    Handle<Object> noticeText;
    /// Each on a tile of its own, with its amount.
    PerMaterial<Handle<Object>> materialImages;
    PerMaterial<Handle<Text>> materialTexts;
    /// The plain claim and the popup's way out, which does the same. Both come late.
    Handle<Button> claimButton, closeButton;
    Handle<Button> adsX2Button;
    Handle<Button> gemX2Button;
    Handle<Object> gemFxObject;

    Handle<Object> offearnX2Congratulation;
    Handle<Text> congratulationText;
    /// The materials, and last the gems.
    std::array<Handle<Object>, kMaterialCount + 1> x2MaterialImages;
    /// What each material brought in, under its picture.
    PerMaterial<Handle<Text>> x2MaterialTexts;

private:
    void OnStart() override;
    void OnFocus(bool hasFocus) override;
    void OnDisable() override;
    void OnDestroy() override;

    void CheckClosedTime();
    void ShowPopup(double seconds);
    /// What each machine makes in `seconds` away, written into `texts`.
    static void ShowEarnings(const PerMaterial<Handle<Text>>& texts, double seconds);
    void AllowPlainClaim(bool allowed);
    void WatchVideo(int multiple);
    void OnVideoWatched(int multiple);
    void ShowCongratulation(int multiple);
    /// Pays what the popup offers, so many times over, and closes it.
    void PayOffer(int multiple);
    void FlyToMachines(std::span<const Handle<Object>> icons, int fewest, int most);
    void FlyToGems(const Object& icon, int count, float scale);
    void SetPaused(bool paused);

    /// The seconds that the open popup offers.
    std::optional<double> offered_;
    bool bStart = false;
    bool isPaused_ = false;
};

}  // namespace brevanta
