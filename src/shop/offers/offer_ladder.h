#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/record/player_data.h"
#include "shop/offers/pack_popups.h"

namespace brevanta {

/// Whether what the player has bought so far rules out this rung, counted from 1.
[[nodiscard]] bool IsRungSkipped(int rung, const std::array<bool, kOfferCount>& offerBought);

/// The timed offers that follow the tutorial, one at a time: a booster for gems, then the three variants of
/// the starter pack and the three of the special pack. Each pack has its button on the screen for two hours.
/// All of its state is in the record, so it goes on across restarts.
///
/// It also holds a schedule of each pack on its own: a discount every 24 hours, on the screen for four, in
/// the variant that the pack's sequence gives for the number of times it was shown, until the discount is
/// bought. The game does not start these; the ladder is what schedules the buttons.
class OfferLadder : public SingleInstance<OfferLadder> {
public:
    static constexpr const char* kOfferedBooster = "Booster_4.3";
    static constexpr int kBoosterOfferGems = 50;

    /// The button of a pack's three rungs.
    struct PackButton {
        Handle<Object> button;
        Handle<Text> countdown;
        std::array<Handle<Object>, kOfferVariants> looks;
        RoutineId counting;
        /// The pack's own schedule.
        RoutineId scheduling;
    };

    /// A step of the scene's start-up. It waits for the next rung, if any, and then ends: the rung after that
    /// comes with a later start of the factory.
    void Start() { RestartRoutine(waiting_, WaitForNextOffer()); }
    /// The first rung, if it is due. It is taken only when its popup can be shown.
    void CheckBoosterOffer();
    void BuyBoosterOffer();
    void CloseBoosterOffer() { boosterOfferPopup->SetActive(false); }

    void ShowStarterPackPopup();
    void ShowSpecialPackPopup() { ShowSpecialPackPopupAnyway(false); }
    // These open the variant whose window is open; with `force`, a discount when there is none.
    void ShowStarterPackPopupAnyway(bool force);
    void ShowSpecialPackPopupAnyway(bool force);
    /// For a player who is short of gems and keeps looking at the bank: every third call brings up the
    /// starter pack.
    void CheckForceShowStarterPackPopup();

    /// Start a pack's own schedule, or take it up again from the record. Each shows the button at once when a
    /// window is open or the next one is due.
    void CheckShowStarterPackButton();
    void CheckShowSpecialPackButton();

    void StopStarterPack() { Stop(starter); }
    void StopSpecialPack() { Stop(special); }

    Handle<Object> boosterOfferPopup;
    PackButton starter, special;
    Handle<StarterPackPopup> starterPack1Popup;
    Handle<SpecialOfferPopup> specialOfferPopup;

private:
    enum class Line { Starter, Special };

    /// The end of a variant's time on the screen.
    static std::string& Window(Line line, int variant);
    /// What a pack's own schedule keeps in the record.
    struct Schedule {
        std::string& nextWindow;
        bool& isBought;
        int& showCount;
        const std::vector<std::string>& variants;
    };
    static Schedule ScheduleOf(Line line);
    /// The variant that is on offer. Windows that have ended are cleared on the way.
    static std::optional<int> OpenVariant(Line line);

    Routine WaitForNextOffer();
    /// False when the ladder has no more rungs.
    bool Advance();
    void ShowButton(Line line);
    Routine CountingHideButton(Line line, int variant);
    void Stop(PackButton& pack);

    /// False once the pack's discount was bought: its schedule is over.
    bool ShowScheduledButton(Line line);
    Routine WaitForNextStarter() { return WaitForNextPack(Line::Starter); }
    Routine WaitForNextSpecial() { return WaitForNextPack(Line::Special); }
    Routine WaitForNextPack(Line line);
    /// False once the pack's discount was bought.
    bool OpenScheduledWindow(Line line);
    PackButton& ButtonOf(Line line) { return line == Line::Starter ? starter : special; }

    RoutineId waiting_;
};

}  // namespace brevanta
