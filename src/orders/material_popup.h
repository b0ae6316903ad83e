#pragma once

#include <array>

#include "engine/widgets/button.h"
#include "orders/task_slot.h"

namespace brevanta {

/// The bubble over a slot of either view. It names the piece, sets what it needs against what there is, and
/// offers to craft or to claim it. It is always active; a scale of 0 is its closed state.
class MaterialPopup : public Component {
public:
    struct Row {
        Handle<Object> root;
        Handle<Image> icon;
        Handle<Text> name, need, have;
        Handle<Object> finish;
    };

    /// A slot has been tapped.
    void OnSlot(int index);
    void ShowMaterialPopup(int index);
    /// Does nothing while the popup is closed.
    void RefreshPopup();
    void HideMaterialPopup();
    [[nodiscard]] bool IsMaterialPopupShowing() const;

    /// The task of the open popup, or null. It lies in the record: do not keep it.
    [[nodiscard]] FactoryOrderTaskData* CurrentTaskShow() const;

    /// The slot whose popup is open, or -1.
    int prevTaskSelect = -1;

    Handle<Text> nameText;
    std::array<Row, kMostMaterialsOfATask> rows;
    Handle<Button> finishButton, claimButton;
    Handle<Text> claimText;
    /// In place of a button, while materials are missing.
    Handle<Object> shortHint;

private:
    void ShowRows(const FactoryOrderTaskData& task);
};

}  // namespace brevanta
