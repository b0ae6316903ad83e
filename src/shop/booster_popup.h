#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/single_instance.h"
#include "engine/widgets/scroll_view.h"
#include "shop/booster_card.h"

namespace brevanta {

/// The boosters that the player owns, one card to an id, listed beside those that the shop sells. It asks
/// before it uses one.
class BoosterPopup : public SingleInstance<BoosterPopup> {
public:
    static constexpr int kRefresh = 0, kOpening = 1;

    /// Builds the list anew. `kOpening` adds the sound and the report.
    void ShowPopup(int effect);
    void ClosePopup();
    [[nodiscard]] bool IsShowing() const { return popup->IsActiveInHierarchy(); }

    /// Asks whether to use the first owned booster with this id.
    void ShowDirectUsePopup(const std::string& id);
    void CloseDirectUsePopup();

    /// The first card, or with none the tile that leads to more.
    [[nodiscard]] Object& GetTutorialFirstBooster() const { return haveScrollRect->content->Child(0); }
    [[nodiscard]] Object* GetTutorialBoosterByName(std::string_view name) const;

    void ShowBoosterShop();
    void ShowBankShop();

    /// Its first child is the panel, out of whose left edge a card is dragged to use it.
    Handle<Object> popup;
    Handle<BoosterCard> boosterItemPref;
    Handle<ScrollView> haveScrollRect;
    /// The last of the list.
    Handle<Object> shopItem;
    /// Says how to use a card, or that there is none.
    Handle<Text> hintText;
    /// Optional. Each card placed here is named after a running booster, and has the end time in a text
    /// "TimerHide" and what is left of it in a text "Timer".
    Handle<Object> usingBoosterContent;

    Handle<Object> directUsePopup;
    Handle<BoosterCard> directUseCard;
    Handle<Text> valueText;
    Handle<Button> directUseButton;

private:
    void OnStart() override;
    void OnUpdate() override;

    void ShowOwned();
    void Use(const std::string& id, double goldPerSecond);
    void EndRunningCard(Object& card);
};

}  // namespace brevanta
