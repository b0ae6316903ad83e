/*
 * Runs the style picker from opening to closing. Open places the panel, makes it the open one in
 * Billboards and selects a style, which the item shows as a preview. Confirm pays and applies that
 * style, Close takes the preview back, and SendToStorage removes the item; all three end in
 * OnCLosed, which slides the panel away and disables its object. Most public calls do nothing
 * unless this picker is the open one, so Billboards must be set before a style is selected.
 */
#include "room/picker/billboard_visible.h"

#include <algorithm>

#include "core/service_center.h"
#include "core/tracking_service.h"
#include "engine/base/log.h"
#include "engine/gfx/canvas.h"
#include "engine/input/input.h"
#include "engine/widgets/scroll_view.h"
#include "room/items/listeners.h"
#include "room/room_manager.h"

namespace brevanta {
namespace {

constexpr float kSlideDistance = 2;
constexpr float kSlideSeconds = 0.3f;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kScrollOnDelay = 0.66f;
constexpr float kBlinkSeconds = 0.5f;
// Odd, so that the last pass ends with the highlight visible.
constexpr int kBlinkPasses = 5;

}  // namespace

void BillboardVisible::OnStart() {
    if (!item) return;
    for (const ItemLevelSprite& style : item->itemLevelSprites) {
        const int index = static_cast<int>(entries_.size());
        auto& entry = itemPref->Owner().Clone(contentList.Get()).Require<StyleEntry>();
        entry.Owner().name = fmt::format("Theme{}", index);
        entry.Owner().SetActive(true);
        entry.Show(style);
        // Entries are stored from 0, but styles are chosen from 1, since 0 stands for no
        // selection.
        entry.button->onClick.Bind(*this, &BillboardVisible::SelectItem, index + 1);
        entries_.emplace_back(entry);
    }
    RefreshLocks(true);
    bStarted = true;
    // Open cannot make this offer while `bStarted` is false, as the entries are not there yet, so
    // it is made up for here.
    if (!item->isAvailable) OfferNewItem();
    Tracking().AddTracking(Player().houseValue, *this, &BillboardVisible::UpdateTheme);
}

void BillboardVisible::OnUpdate() {
    // A panel whose size has changed by more than a unit since it was opened is placed anew. Open
    // records the new size, which keeps this from repeating in every frame.
    if (IsOpen() && glm::distance(scrollRectTransform->Size(), vChildSize) > 1) Open();
}

void BillboardVisible::OnLateUpdate() {
    // The picker is a child of its item and would otherwise move along when the item is moved.
    if (finishAnim) Owner().SetPosition(finalPos);
}

void BillboardVisible::Open() {
    // Comes before the check, because it may find the item in the parent object.
    FindParts();
    if (!item) return;
    SlideIn();
    bValueChanged = false;
    BecomeTheOpenOne();
    vChildSize = scrollRectTransform->Size();

    if (bStarted && !item->isAvailable) {
        OfferNewItem();
        // For anything but a decoration the offer is confirmed at once, and that may already have
        // closed the picker.
        if (!IsOpen()) return;
    } else {
        Log::Info("BillboardVisible OnEnable. This is safe work.");
        CalmButtons();
    }
    RefreshLocks(true);
    // A level of 0 would mean no style, so the first one is chosen instead.
    SelectItem(std::max(item->GetCurrentLevel(), 1));
    if (const auto listener = DecoratingListener::Instance()) listener->ScrollOffView();
}

void BillboardVisible::FindParts() {
    if (!item && Owner().Parent()) item = Owner().Parent()->Get<Item>();
    if (!scrollRectTransform) scrollRectTransform = Owner().Child(0);
    if (!contentList) contentList = scrollRectTransform->Require<ScrollView>().content;
}

void BillboardVisible::SlideIn() {
    const Camera* camera = Camera::Main();
    const Rect view = camera ? camera->PixelRect() : Rect{};
    const Vec2 foot = camera ? camera->ScreenToWorld({view.Center().x, view.min.y}) : Vec2{0, 0};
    // The foot is the middle of the view's lower edge, in world units. Half the panel's height is
    // added: at 100 pixels per unit, a panel 400 high comes to rest 2 units above it.
    finalPos = foot + Vec2(0, scrollRectTransform->Size().y / 2 / kPixelsPerUnit);
    // Divides by the item's scale to cancel what the picker inherits as its child. On an item of
    // scale 2 it is set to half the usual size and looks the same.
    Owner().SetScale(1 / kPixelsPerUnit / item->Owner().Scale());
    Owner().SetPosition(foot - Vec2(0, kSlideDistance));
    Owner().SetWorldDepth(0);
    // Frees the picker from OnLateUpdate, which would hold it at `finalPos` and hide the slide.
    finishAnim = false;
    slide_.Stop();
    slide_ = Tween::MoveY(Owner(), finalPos.y, kSlideSeconds).OnComplete([this] { finishAnim = true; });
}

void BillboardVisible::BecomeTheOpenOne() {
    auto& billboards = Current<Billboards>();
    // The other picker must close before this one is entered, as its OnCLosed sets
    // BillboardShowing to null. Listeners thus hear false and then true.
    if (billboards.BillboardShowing && !IsOpen()) billboards.BillboardShowing->Close();
    billboards.BillboardShowing = this;
    billboards.BillboardItem = item;
    billboards.billboardShowEvent.Raise(true);
}

void BillboardVisible::OfferNewItem() {
    SelectItem(1);
    if (item->itemType != ItemType::DECOR) Confirm();
}

void BillboardVisible::SelectItem(int index) {
    if (!item || !IsOpen()) return;
    Log::Info("BillboardVisible SelectItem. This is safe work.");
    // Refreshes the locks too, so it has to run before the chosen entry is unlocked and starts to
    // pulse.
    CalmButtons();
    if (StyleEntry* entry = Entry(index)) {
        entry->SetLocked(false);
        entry->Pulse();
    }
    nCurrentItemSelect = index;
    item->SetTempSpriteIndex(index);
    bValueChanged = true;
    BlinkHighlight(item->GetSpriteRenderer().sprite);

    const ItemLevelSprite* style = item->Style(index);
    if (item->itemType != ItemType::DECOR || !style) return;
    if (style->price >= 1) {
        item->ShowNotice2();
    } else {
        item->HideNotice2();
    }
}

void BillboardVisible::BlinkHighlight(SpriteRef sprite) {
    // Copied from the room's highlight on first use, then kept under the item and shown again for
    // later selections.
    if (!highlight) {
        const Handle<RoomManager> room = RoomManager::Instance();
        if (!room || !room->currentSelectHighlight) return;
        highlight = room->currentSelectHighlight->Clone(&item->Owner()).Require<SpriteRenderer>();
        highlight->Owner().name = "Highlight";
        highlight->Owner().SetLocalPosition({0, 0});
    }
    SpriteRenderer& art = *highlight;
    art.Owner().SetActive(true);
    art.Owner().SetScale(1);
    art.sprite = std::move(sprite);
    // Must come before alpha is set to 0, because the OnStop of a blink still running sets it to
    // 1.
    Current<Tweens>().Stop(art);
    art.color.a = 0;
    Tween::Fade(art, 1, kBlinkSeconds).SetLoops(kBlinkPasses, Loop::BackAndForth).OnStop([&art] {
        art.color.a = 1;
    });
}

void BillboardVisible::Confirm() {
    if (!item || !IsOpen()) return;
    // An item that is not in the room yet is paid for and applied even if no style was changed.
    // When the coins are too few, the picker stays open with its preview.
    if (bValueChanged || !item->isAvailable) {
        if (!PayForSelection()) return;
        item->ApplySprite();
    }
    item->OnBillboardClosed(true);
    OnCLosed();
}

bool BillboardVisible::PayForSelection() {
    const bool isFree = item->itemType == ItemType::FLOWER || item->itemType == ItemType::PIECE;
    const ItemLevelSprite* style = item->Style(nCurrentItemSelect);
    if (isFree || !style || style->price <= 0) return true;

    const auto listener = DecoratingListener::Instance();
    Gold& gold = Player().gold;
    // Coins equal to the price are enough: 100 coins buy a style for 100 and leave 0.
    if (gold.value < style->price) {
        if (listener) listener->ShowCoinLimitAlert();
        return false;
    }
    gold.value -= style->price;
    Tracking().UpdateObject(gold);
    if (StyleEntry* entry = Entry(nCurrentItemSelect)) entry->ShowPrice(0);
    if (listener) listener->ShowBuyItemFx(item->Owner());
    return true;
}

void BillboardVisible::Close() {
    if (!item || !IsOpen()) return;
    // Undoes the preview that SelectItem put on the item.
    if (bValueChanged) item->ResetItemSprite();
    item->OnBillboardClosed(false);
    OnCLosed();
}

void BillboardVisible::SendToStorage() {
    if (!item || !IsOpen() || !item->isAvailable) return;
    // Items of other kinds stay in the room, and just the picker closes.
    if (item->itemType == ItemType::FLOWER || item->itemType == ItemType::PIECE) Store(*item);
    OnCLosed();
}

void BillboardVisible::Store(Item& stored) {
    stored.isStored = true;
    if (const auto listener = DecoratingListener::Instance()) listener->StoreDecorItem(stored);
    // The picker must not shrink with its item.
    Owner().SetParent(stored.Owner().Parent());
    // The item is held by reference and must outlive the tween. The picker is held by a handle, so
    // its earlier destruction does no harm.
    Tween::Scale(stored.Owner(), 0, kShrinkSeconds).OnComplete([&stored, picker = Handle(Owner())] {
        Object& object = stored.Owner();
        if (stored.itemType == ItemType::FLOWER) {
            // The picker is no longer a child of the flower, so it would not go along with it.
            if (picker) picker->Destroy();
            return object.Destroy();
        }
        object.SetActive(false);
        // Restored after hiding, so the item does not flash up at full size. The picker then
        // returns to its item for the next opening.
        object.SetScale(1);
        if (picker) picker->SetParent(&object);
    });
}

void BillboardVisible::GoBottomLayer() {
    if (item) item->GoBottomLayer();
}

void BillboardVisible::OnCLosed() {
    // Lets go of `finalPos`, and stopping the old slide keeps its completion from pinning the
    // picker there again.
    finishAnim = false;
    slide_.Stop();
    slide_ = Tween::MoveY(Owner(), Owner().Position().y - kSlideDistance, kSlideSeconds).OnComplete([this] {
        finishAnim = true;
        // Disabling the object is what lets OnEnable open the picker the next time.
        Owner().SetActive(false);
    });
    item->SetNoTouch(false);
    if (const auto listener = DecoratingListener::Instance()) listener->ScrollOnView(kScrollOnDelay);

    auto& billboards = Current<Billboards>();
    billboards.BillboardShowing = nullptr;
    billboards.BillboardItem = nullptr;
    billboards.billboardShowEvent.Raise(false);

    if (highlight) highlight->Owner().SetActive(false);
    if (myHighlight) myHighlight->SetActive(false);
    nCurrentItemSelect = 0;
    CalmButtons();
}

void BillboardVisible::RefreshLocks(bool lockAnyKind) {
    if (!item) return;
    const bool mayLock = lockAnyKind || item->itemType == ItemType::DECOR;
    for (int index = 1; index <= std::ssize(entries_); ++index) {
        const ItemLevelSprite* style = item->Style(index);
        // A style for level 5 is locked at level 4 and free at 5. An entry without a style is
        // locked for every kind of item.
        Entry(index)->SetLocked(!style || (mayLock && Player().houseValue.level < style->unlockValue));
    }
}

void BillboardVisible::CalmButtons() {
    UpdateTheme();
    for (const Handle<StyleEntry>& entry : entries_) entry->Calm();
}

StyleEntry* BillboardVisible::Entry(int index) const {
    return index >= 1 && index <= std::ssize(entries_) ? entries_[index - 1].Get() : nullptr;
}

bool BillboardVisible::IsPointerOverUIObject() {
    return Current<PointerRouter>().IsOverInterface();
}

// Answers the question and closes nothing; that is left to the caller.
bool BillboardVisible::CloseIfClickedOutside(const Object& panel) {
    return !ScreenRect(panel).Contains(Current<Input>().Primary().position);
}

}  // namespace brevanta
