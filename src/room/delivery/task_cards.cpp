/*
 * Builds a card for each ordered piece and keeps it out of sight until the delivery has arrived.
 * `AddDecorItemToList` makes the cards hidden, `MoveInUI` hands their pictures and objects to the
 * shipping popup, and `ShowDecorTask` reveals them and tells the listeners.
 */
#include "room/delivery/task_cards.h"

#include "orders/shipping_popup.h"
#include "room/items/item.h"
#include "tutorial/tutorial.h"

namespace brevanta {
namespace {

constexpr float kMoveInDelay = 0.1f;

void Reveal(const DecorUIDrag& card, bool isShown) {
    card.Picture().color.a = isShown ? 1 : 0;
    card.Owner().Require<Image>().catchesPointer = isShown;
}

}  // namespace

void TaskCards::AddDecorItemToList(Item& item, int taskIndex, int theme) {
    const ItemLevelSprite* style = item.Style(theme + 1);
    // The children are counted before the new card is made, so the count is its index: the third
    // card gets tray 2. `at` throws when the trays run out.
    Object& tray = *trays.at(decorContent->ChildCount());
    tray.SetActive(true);

    DecorUIDrag& card = DecorUIDrag::MakeCard(*listDecorItemPref, *decorContent, item,
                                              style ? style->sprite : item.GetSpriteRenderer().sprite);
    card.Owner().SetPosition(tray.Position());
    card.mainCamera = mainCamera;
    card.uiCamera = uiCamera;
    card.uiDragOutline = uiDragOutline;
    item.decorUIDrag = card;
    item.taskIndex = taskIndex;
    Reveal(card, false);
    tutorial::Offer(card.Owner());
}

Routine TaskCards::MoveInUI() {
    co_yield Seconds{kMoveInDelay};
    std::vector<SpriteRef> sprites;
    ShippingPopup::Targets targets;
    for (const DecorUIDrag* card : decorContent->GetAllInChildren<DecorUIDrag>()) {
        sprites.push_back(card->Picture().sprite);
        targets.emplace_back(card->Owner());
    }
    // With no cards there is nothing to unload, so the arrival is announced directly.
    if (targets.empty()) {
        ShowDecorTask();
    } else {
        shippingPopup->ShowShippingRelease(static_cast<int>(targets.size()), sprites, targets);
    }
}

void TaskCards::ShowDecorTask() {
    for (const DecorUIDrag* card : decorContent->GetAllInChildren<DecorUIDrag>()) Reveal(*card, true);
    // Set before the event, so a listener that asks `HaveArrived` gets true.
    haveArrived_ = true;
    onArrived.Raise();
}

}  // namespace brevanta
