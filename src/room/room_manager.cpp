/*
 * Keeps the room's items in lists by kind and decides which of them lies in front, where a smaller
 * depth is nearer to the top. Items enter through Register, and the layering methods reach their
 * list through Layered, which first drops the handles of items that are gone. Moving an item to
 * the top or bottom mostly passes the existing depths around instead of making new ones.
 */
#include "room/room_manager.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "core/sound/sound_manager.h"
#include "platform/preferences.h"

namespace brevanta {
namespace {

constexpr float kTieBreak = 0.1f;
constexpr float kLeastDepthGap = 0.01f;
constexpr float kStandingPart = 0.6f;

float DepthOf(const Handle<Item>& item) {
    return item->Owner().WorldDepth();
}

/// Gives `current` the depth of the first of the sorted items, and each one before it that of its successor.
/// When the first two share a depth, it goes beyond them by `tieBreak`.
void MoveToHead(const RoomManager::Items& sorted, Item& current, float tieBreak) {
    if (sorted.size() < 2) return;
    // With depths 1, 2, 3 and the third item as `current`, the first two become 2 and 3 and
    // `current` becomes 1. With 1, 1, 3 and a tie-break of -0.1 it gets 0.9. `current` must be in
    // the list, or the others shift with nobody taking the head.
    const float head = DepthOf(sorted[0]) + (DepthOf(sorted[0]) == DepthOf(sorted[1]) ? tieBreak : 0);
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (sorted[i] == &current) return current.Owner().SetWorldDepth(head);
        // Going forward, the successor's depth is read before it is overwritten.
        if (i + 1 < sorted.size()) sorted[i]->Owner().SetWorldDepth(DepthOf(sorted[i + 1]));
    }
}

}  // namespace

void RoomManager::OnStart() {
    if (const auto sounds = SoundManager::Instance()) sounds->CreateMusicTheme(sounds->listRoomAudio, 0);
}

void RoomManager::Register(Item& item) {
    roomItems.emplace_back(item);
    if (item.itemType == ItemType::FLOWER) roomFlowerItems.emplace_back(item);
    const bool isDecor = item.itemType == ItemType::DECOR;
    // A base decoration goes to its own list and is never layered, whatever `isKeepLayer` says.
    // Other decorations are layered unless that flag is set, and everything else always is.
    if (isDecor && item.isBase) {
        roomBaseItems.emplace_back(item);
    } else if (!isDecor || !item.isKeepLayer) {
        roomCanLayerItems.emplace_back(item);
    }
}

Object* RoomManager::GetBaseByType(BaseType type) const {
    switch (type) {
        case BaseType::FLOOR: return floor.Get();
        case BaseType::ROOF: return roof.Get();
        case BaseType::FRONTWALL: return frontWall.Get();
        case BaseType::LEFTWALL: return leftWall.Get();
        case BaseType::RIGHTWALL: return rightWall.Get();
        // Also reached by combined flags, since each case matches a single one.
        default: return nullptr;
    }
}

std::vector<Object*> RoomManager::GetBasesByType(BaseType types) const {
    std::vector<Object*> bases;
    // Doubling visits one bit at a time, so the result follows the order of the bits. It may hold
    // nulls, for surfaces that the room lacks.
    for (int flag = 1; flag <= static_cast<int>(BaseType::ALL); flag *= 2) {
        if (HasAll(types, BaseType{flag})) bases.push_back(GetBaseByType(BaseType{flag}));
    }
    return bases;
}

RoomManager::Items& RoomManager::Layered() {
    // DepthOf dereferences its handle, so dead ones must go before any depth is read.
    std::erase(roomCanLayerItems, nullptr);
    return roomCanLayerItems;
}

void RoomManager::ReZAllItems(Item& current) {
    std::ranges::stable_sort(Layered(), std::less{}, DepthOf);
    MoveToHead(roomCanLayerItems, current, -kTieBreak);
}

void RoomManager::ReZInverseAllItems(Item& current) {
    // Sorts a copy, which leaves the order of the shared list as it is.
    Items farthestFirst = Layered();
    std::ranges::stable_sort(farthestFirst, std::greater{}, DepthOf);
    MoveToHead(farthestFirst, current, kTieBreak);
}

float RoomManager::GetItemTopZ() {
    // The condition calls Layered first, so the list is already cleaned when the minimum is taken.
    return Layered().empty() ? 0 : DepthOf(std::ranges::min(roomCanLayerItems, {}, DepthOf));
}

float RoomManager::GetItemBottomZ() {
    return Layered().empty() ? 0 : DepthOf(std::ranges::max(roomCanLayerItems, {}, DepthOf));
}

Routine RoomManager::SeparateCloseDepths() {
    co_yield NextFrame{};
    // Fetched after the wait, so items that vanished during that frame are left out.
    const Items& items = Layered();
    for (auto i = std::ssize(items) - 1; i > 0; --i) {
        const float before = DepthOf(items[i - 1]);
        if (std::abs(DepthOf(items[i]) - before) < kLeastDepthGap) {
            items[i - 1]->Owner().SetWorldDepth(before + kLeastDepthGap);
        }
    }
}

void RoomManager::RemoveTrashType(int type, int position) {
    // The entry is set to 0 and not deleted: type 2 at position 5 writes 0 to TrashType_2_5.
    Current<Preferences>().SetInt(fmt::format("TrashType_{}_{}", type, position), 0);
}

bool RoomManager::CheckPosInSprite(Vec2 position, const SpriteRenderer& renderer, bool full) {
    Rect box = Rect::Around(renderer.Owner().Position(), renderer.LocalBounds().Size());
    // Keeps the lower 60 percent: a box from 0 to 5 in height then ends at 3.
    if (!full) box.max.y = box.min.y + kStandingPart * box.Size().y;
    return position.x > box.min.x && position.y > box.min.y && box.Contains(position);
}

int ItemComparer::Compare(const Item* x, const Item* y) {
    // Null sorts behind any item, and two nulls are equal.
    if (!x || !y) return (x ? 0 : 1) - (y ? 0 : 1);
    const float first = x->Owner().WorldDepth();
    const float second = y->Owner().WorldDepth();
    // The deeper item comes first: depths 1 and 3 give 1, which puts `x` after `y`.
    return (first < second ? 1 : 0) - (first > second ? 1 : 0);
}

}  // namespace brevanta
