#include "room/decorating_panel.h"

#include <algorithm>

#include "core/record/order_tables.h"
#include "engine/anim/tween.h"
#include "engine/base/random.h"
#include "engine/scene/templates.h"
#include "room/delivery/decor_ui_drag.h"
#include "room/items/furniture.h"
#include "room/room_manager.h"

namespace brevanta {
namespace {

constexpr const char* kHighlightId = "MissionActiveItem";
constexpr Vec2 kHop{0, 30};
constexpr float kPauseBetweenHops = 2;

void ShowAfresh(Object& alert) {
    alert.SetActive(false);
    alert.SetActive(true);
}

int CountPieces(const RoomManager& room, bool areStored) {
    return static_cast<int>(std::ranges::count_if(
        room.Owner().GetAllInChildren<PieceItem>(),
        [areStored](const Item* piece) { return piece->isAvailable && piece->isStored == areStored; }));
}

}  // namespace

void DecoratingPanel::ShowPanel() {
    if (decorPanel->AnchoredPosition().y < 0) ShowUpPanel();
}

void DecoratingPanel::ShowUpPanel() {
    if (decors.tab->IsOn()) return ShowDecorView();
    PointerRouter::SendClick(decors.tab->Owner());
}

void DecoratingPanel::DecorTabChanged(bool show) {
    if (show) UpdateDecorNumber();
    decors.view->SetActive(show);
}

void DecoratingPanel::UpdateDecorNumber() {
    shopButtonNotice->SetActive(false);
    decorTabNotice->SetActive(false);
}

void DecoratingPanel::UpdatePieceNumer() {
    pieceNumberText->SetText(std::to_string(CountPieces(*RoomManager::Instance(), true)));
}

void DecoratingPanel::StoreDecorItem(Item& item) {
    if (item.itemType == ItemType::PIECE) UpdatePieceNumer();
}

void DecoratingPanel::AddPieceItemToList(Item& item) {
    DecorUIDrag& card = DecorUIDrag::MakeCard(*listDecorItemPref, *pieces.content, item, item.itemSlotSprite);
    card.mainCamera = mainCamera;
    card.uiCamera = uiCamera;
}

bool DecoratingPanel::CheckCanUsePiece() const {
    const RoomManager& room = *RoomManager::Instance();
    return CountPieces(room, false) < room.maxPieceInRoom;
}

bool DecoratingPanel::CheckCanUseFlower() const {
    const RoomManager& room = *RoomManager::Instance();
    return std::ranges::count_if(room.roomFlowerItems, [](const Handle<Item>& flower) {
               return flower && !flower->isStored;
           }) < room.maxFlowerInRoom;
}

void DecoratingPanel::ShowCoinLimitAlert() {
    ShowAfresh(*coinLimitAlert);
}

void DecoratingPanel::ShowFlowerLimitAlert() {
    ShowAfresh(*flowerLimitAlert);
}

void DecoratingPanel::ShowPieceLimitAlert() {
    ShowAfresh(*pieceLimitAlert);
}

void DecoratingPanel::ShowBuyItemFx(const Object& target) {
    buyItemFx->Owner().SetPosition(target.Position());
    buyItemFx->Play();
}

void DecoratingPanel::ActiveUIItem(std::string_view itemName) {
    for (const List* list : {&decors, &flowers, &pieces}) list->tab->SetOn(false);
    // The list is opened, or there would be nothing to see.
    const bool isDecor = itemName.starts_with("Decor");
    if (!isDecor && !itemName.starts_with("Flower")) return;
    const List& list = isDecor ? decors : flowers;
    list.tab->SetOn(true);

    for (const auto& entry : list.content->Children()) {
        if (entry->name.find(itemName) != std::string::npos) return Highlight(*entry);
    }
}

void DecoratingPanel::Highlight(Object& entry) {
    CancleAcitveFromMissionPopup();
    Tween::Sequence(entry)
        .AppendInterval(Current<Random>().Float())
        .Append(Tween::PunchPosition(entry, kHop, 1, 3, 1))
        .AppendInterval(kPauseBetweenHops)
        .SetLoops(2)
        .SetId(kHighlightId)
        .OnStop([&entry, rest = entry.AnchoredPosition()] { entry.SetAnchoredPosition(rest); });
    if (Button* button = entry.Get<Button>()) {
        button->onClick.Remove(*this);
        button->onClick.Add(*this, [this] { CancleAcitveFromMissionPopup(); });
    }
}

void DecoratingPanel::CancleAcitveFromMissionPopup() {
    Current<Tweens>().Stop(kHighlightId);
}

Routine DecoratingPanel::LoadCustomerPref(int customerId) {
    const SpriteRef avatar = Current<CustomerDataScriptable>().AvatarOf(customerId);
    co_yield NextFrame{};
    if (!avatar) co_return;
    Object* figure = Current<Templates>().Instantiate("Prefabs/Character/" + avatar->name, &*customerRoot);
    if (!figure) co_return;
    figure->SetScale(1);
    if (Image* image = figure->Get<Image>()) image->SetNativeSize();
}

}  // namespace brevanta
