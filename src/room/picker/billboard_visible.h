#pragma once

#include <vector>

#include "engine/anim/tween.h"
#include "room/items/item.h"
#include "room/picker/style_entry.h"

namespace brevanta {

class BillboardVisible;

/// Which style picker is open, as `Current<Billboards>()`. There is one at most.
struct Billboards {
    [[nodiscard]] bool IsBillboardShowing() const { return static_cast<bool>(BillboardShowing); }

    Handle<BillboardVisible> BillboardShowing;
    Handle<Item> BillboardItem;
    /// True when one opens and false when it closes.
    Event<bool> billboardShowEvent;
};

/// The style picker of the item above it: a panel in the world that slides up at the foot of the view
/// whenever its object is enabled. It previews styles on the item, and sells the one that is confirmed.
class BillboardVisible : public Component {
public:
    /// From 1.
    void SelectItem(int index);
    void Confirm();
    void Close();
    /// Takes a flower or a piece out of the room.
    void SendToStorage();
    void GoBottomLayer();

    [[nodiscard]] static bool IsPointerOverUIObject();
    /// Whether the pointer lies outside the panel.
    [[nodiscard]] static bool CloseIfClickedOutside(const Object& panel);

    Handle<Item> item;
    /// An inactive entry, which is copied for each style.
    Handle<StyleEntry> itemPref;
    Handle<Object> scrollRectTransform;
    Handle<Object> contentList;
    /// Hidden when the picker closes.
    Handle<Object> myHighlight;

private:
    void OnEnable() override { Open(); }
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void Open();
    void FindParts();
    void SlideIn();
    void BecomeTheOpenOne();
    /// Tries the first style on an item that is not in the room yet. All but a decoration keep it at once.
    void OfferNewItem();
    void OnCLosed();
    [[nodiscard]] bool IsOpen() const { return Current<Billboards>().BillboardShowing == this; }

    /// False when the coins are too few.
    bool PayForSelection();
    void Store(Item& stored);
    void BlinkHighlight(SpriteRef sprite);
    /// The player's level locks the styles of a decoration only, unless `lockAnyKind`.
    void RefreshLocks(bool lockAnyKind);
    void UpdateTheme() { RefreshLocks(false); }
    void CalmButtons();
    /// From 1; null when there is none.
    [[nodiscard]] StyleEntry* Entry(int index) const;

    std::vector<Handle<StyleEntry>> entries_;
    Handle<SpriteRenderer> highlight;
    Tween slide_;
    /// 0 for none.
    int nCurrentItemSelect = 0;
    bool bValueChanged = false;
    bool bStarted = false;
    /// The slide is over, and the picker is held at `finalPos`.
    bool finishAnim = false;
    Vec2 finalPos{0, 0};
    Vec2 vChildSize{0, 0};
};

}  // namespace brevanta
