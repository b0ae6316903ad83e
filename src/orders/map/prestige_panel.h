#pragma once

#include <string_view>

#include "engine/widgets/button.h"
#include "orders/map/city_view.h"
#include "ui/power_bars.h"

namespace brevanta {

struct PrestigeGoal;

/// The order map's panel that lists what the next prestige step needs, and leads to it. The component's own
/// object is active whenever the map is.
class PrestigePanel : public Component {
public:
    /// One line of the list.
    struct Need {
        void Show(bool isMet, std::string_view missing) const;

        Handle<Text> title;
        /// Says what is left to do.
        Handle<Text> status;
        Handle<Object> tickImage;
    };

    void Open();
    void Close() { prestigePanel->SetActive(false); }
    void Refresh();

    /// Shows a line of advice for a moment.
    void ShowInfo();
    void ShowEnhance();
    void ShowPrestige();

    Handle<Object> prestigePanel;
    Handle<Image> houseImage;
    Handle<Text> townText;
    StarRow stars;
    /// Its parent is shown and hidden.
    Handle<Text> infoText;
    /// What the step brings.
    Handle<Text> promiseText;

    /// Holds the three needs, and gives way to `allDone` after the last step.
    Handle<Object> needs;
    Handle<Object> allDone;
    Need fame, machine, coins;
    Handle<PowerBar2> fameBar;
    Handle<Image> machineImage;
    Handle<Button> enhanceButton, moveButton;

    // On the map's button that opens the panel.
    Handle<PowerBar2> entryBar;
    Handle<Object> entryBadge;

private:
    void ShowNeeds(const PrestigeGoal& goal);

    RoutineId infoTimer_{};
};

}  // namespace brevanta
