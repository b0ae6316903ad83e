/*
 * Writes an item's state into its `RoomItemData`, and turns item ids and vectors into text and
 * back. Saving describes the item as an `ItemData`, which becomes the record's document. Both
 * parsers cut their text at separators with `TakeUpTo` and pass each part to `ReadNumber`, which
 * refuses anything but a whole number text.
 */
#include "room/items/item_records.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/record/document.h"
#include "engine/base/log.h"
#include "room/items/item.h"

namespace brevanta {
namespace {

// In the order of `ItemType`, since `Tostring` and `Parse` cast between the type and the index
// here.
constexpr std::array<std::string_view, 5> kTypeNames{"DECOR", "INTERACT", "FLOWER", "PIECE", "TRASH"};

/// Takes what stands before the separator, or all, off the front of `text`.
std::string_view TakeUpTo(char separator, std::string_view& text) {
    const std::string_view part = text.substr(0, text.find(separator));
    // The extra 1 drops the separator: "3.2" cut at '.' gives "3" and leaves "2". Without a
    // separator the part is the whole text, and the minimum keeps the cut within it.
    text.remove_prefix(std::min(part.size() + 1, text.size()));
    return part;
}

// Skips leading spaces, as after the commas of a vector. `number` changes only on success, and a
// rest such as the "x" of "3x" is a failure.
template <class T>
bool ReadNumber(std::string_view text, T& number) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    T read{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    number = read;
    return true;
}

// 1.23456 becomes 1234.56, then 1235, then 1.235.
float ToThousandths(float value) {
    return static_cast<float>(std::nearbyint(value * 1000.0) / 1000);
}

std::string NameOf(const SpriteRef& sprite) {
    return sprite ? sprite->name : "";
}

ItemData Describe(Item& item) {
    const Vec2 at = item.Owner().Position();
    ItemData data;
    data.level = item.itemLevel;
    data.position = {ToThousandths(at.x), ToThousandths(at.y), ToThousandths(item.Owner().WorldDepth())};
    data.flipX = item.GetSpriteRenderer().flipX;
    for (const ItemLevelSprite& style : item.itemLevelSprites) data.prices.push_back(style.price);
    data.available = item.isAvailable;
    data.flower = item.flowerDecorID;
    data.isBase = item.isBase;
    data.isFollowBase = item.isFollowBase;
    if (item.windowRenderer) data.windowName = NameOf(item.windowRenderer->sprite);

    // During a preview the renderer holds the style being tried, so the name comes from the kept
    // style. At level 0 there is none, and the renderer's sprite is named after all.
    const bool isPreview = item.itemType == ItemType::DECOR && item.nTempLevel != item.itemLevel;
    const ItemLevelSprite* applied = isPreview ? item.Style(item.itemLevel) : nullptr;
    data.mainName = NameOf(applied ? applied->sprite : item.GetSpriteRenderer().sprite);
    return data;
}

}  // namespace

std::string ItemID::Tostring() const {
    return fmt::format("{}_{}.{}", kTypeNames.at(static_cast<std::size_t>(itemType)), id1, id2);
}

// "DECOR_3.2" gives index 0, then 3 and 2. Whatever follows a second underscore or a second dot is
// ignored.
bool ItemID::Parse(std::string_view text) {
    Log::Info("Try to parse item id. This is safe work.");
    const auto type = std::ranges::find(kTypeNames, TakeUpTo('_', text));
    if (type == kTypeNames.end()) return false;
    itemType = static_cast<ItemType>(type - kTypeNames.begin());
    std::string_view numbers = TakeUpTo('_', text);
    if (!ReadNumber(TakeUpTo('.', numbers), id1) || !ReadNumber(TakeUpTo('.', numbers), id2)) return false;
    Log::Info("End parse item id. This is safe work.");
    return true;
}

std::string VectorText(Vec3 vector) {
    return fmt::format("({}, {}, {})", vector.x, vector.y, vector.z);
}

std::optional<Vec3> GetVector3(std::string_view text) {
    if (text.size() < 2) return std::nullopt;
    // Drops the first and last characters without checking that they are brackets.
    text = text.substr(1, text.size() - 2);
    Vec3 vector{0};
    for (int axis = 0; axis < 3; ++axis) {
        // Too few parts leave an empty text, which is no number. The finite check is needed
        // because `from_chars` also reads "inf" and "nan".
        if (!ReadNumber(TakeUpTo(',', text), vector[axis]) || !std::isfinite(vector[axis]))
            return std::nullopt;
    }
    return vector;
}

void Item::SaveData() {
    if (bSkipSave) return;
    if (!roomItemDataRef) roomItemDataRef.emplace().itemid = Owner().name;
    // An item that is not part of the room saves an empty document, but its record still carries
    // `stored` and `adsPrice`.
    roomItemDataRef->data = isAvailable ? ToDocument(Describe(*this)) : "";
    roomItemDataRef->stored = isStored;
    roomItemDataRef->adsPrice = adsPrice;
}

void Item::LoadData() {
    RoomItemData& record = roomItemDataRef.emplace();
    record.itemid = Owner().name;
    // The exchange puts -1 back, so an override serves one load.
    isStored = overrideStored >= 0 ? std::exchange(overrideStored, -1) == 1 : record.stored;
    adsPrice = record.adsPrice;
}

void Item::ReloadData() {
    LoadData();
    if (itemType != ItemType::INTERACT) ShowLevel();
    // Ends any preview, also for an INTERACT item, whose art is not touched here.
    nTempLevel = itemLevel;
}

}  // namespace brevanta
