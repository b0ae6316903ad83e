#pragma once

#include "engine/anim/particles.h"
#include "engine/gfx/camera.h"
#include "engine/text/text.h"
#include "engine/widgets/toggle.h"
#include "room/items/listeners.h"

namespace brevanta {

/// The bottom panel of free decorating, with its lists of decorations, flowers and stored pieces. It serves
/// the style picker, and has no part in finishing an order.
class DecoratingPanel : public DecoratingListener {
public:
    struct List {
        Handle<Toggle> tab;
        Handle<Object> view;
        /// The parent of its entries.
        Handle<Object> content;
    };

    /// Opens the decorations, but only while the panel is lowered.
    void ShowPanel();
    void ShowUpPanel();
    void HidePanel() {}

    void DecorTabChanged(bool show);
    void FlowerTabChanged(bool show) { flowers.view->SetActive(show); }
    void PieceTabChanged(bool show) { pieces.view->SetActive(show); }
    void ShowDecorView() { DecorTabChanged(true); }
    void HideDecorView() { DecorTabChanged(false); }
    void ShowFlowerView() { FlowerTabChanged(true); }
    void HideFlowerView() { FlowerTabChanged(false); }
    void ShowPieceView() { PieceTabChanged(true); }
    void HidePieceView() { PieceTabChanged(false); }

    /// Takes the notices of new decorations away.
    void UpdateDecorNumber();
    void UpdatePieceNumer();
    void StoreDecorItem(Item& item) override;
    void AddPieceItemToList(Item& item);
    [[nodiscard]] bool CheckCanUsePiece() const;
    [[nodiscard]] bool CheckCanUseFlower() const;

    // The panel stays where it is while a style picker is open.
    void ScrollOffView() override {}
    void ScrollOnView(float /*delay*/) override {}

    void ShowCoinLimitAlert() override;
    void ShowFlowerLimitAlert();
    void ShowPieceLimitAlert();
    void ShowBuyItemFx(const Object& target) override;

    /// Makes the entry of a decoration or a flower hop twice, or until it is clicked.
    void ActiveUIItem(std::string_view itemName);
    void CancleAcitveFromMissionPopup();

    /// Puts the customer's figure under `customerRoot`, if there is a template of it.
    Routine LoadCustomerPref(int customerId);

    Handle<Object> decorPanel;
    List decors, flowers, pieces;
    Handle<Text> pieceNumberText;
    Handle<Object> decorTabNotice, shopButtonNotice;
    Handle<Object> coinLimitAlert, flowerLimitAlert, pieceLimitAlert;
    Handle<Particles> buyItemFx;
    Handle<Object> listDecorItemPref;
    Handle<Object> customerRoot;
    Handle<Camera> mainCamera, uiCamera;

private:
    void Highlight(Object& entry);
};

}  // namespace brevanta
