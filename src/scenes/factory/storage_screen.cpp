/*
 * Builds the storage popup, a shelf with one tile per material, and binds the top bar's storage
 * button to open it. Each tile hands its amount label and its lock veil to StoragePopup under the
 * tile's index, so the popup can reach them without searching the tree. The top bar must have been
 * built before.
 */
#include "factory/factory_scene_ui.h"
#include "factory/machines/storage_popup.h"
#include "factory/top_bar.h"
#include "scenes/factory/machine_screens.h"
#include "ui/kit/kit.h"
#include "ui/materials.h"

namespace brevanta {
namespace {

using namespace kit;

void AddTile(StoragePopup& storage, Object& shelf, int index) {
    constexpr int kColumns = 4;
    constexpr Vec2 kSize{226, 240}, kFirst{-363, 128}, kStep{242, -256};
    const std::string name(MaterialName(index + 1));
    // Material numbers start at 1 and tiles at 0. The integer division gives the row: index 5 is
    // column 1, row 1, at {-121, -128}.
    Object& tile =
        Plate(shelf, name, "card", {kFirst + kStep * Vec2(index % kColumns, index / kColumns), kSize})
            .Owner();
    Label(tile, "Name", name, {{0, 88}, {190, 40}}, {30, kCenter, kSoftInk});
    Picture(tile, "Image", MaterialIcon(index + 1), {{0, 12}, {104, 104}});
    Object& pill = Plate(tile, "Pill", "pill", {{0, -74}, {186, 56}}).Owner();
    storage.materialTexts[index] = Label(pill, "Amount", "0", {{0, 1}, {156, 48}}, {36});

    // Added after the rest of the tile and of the same size, so it lies over the picture and the
    // amount; at 0.6 alpha they still show through.
    Image& veil = Plate(tile, "Lock", "card", {.size = kSize});
    veil.color = kWhite.WithAlpha(0.6f);
    Picture(veil.Owner(), "Icon", IconPath("lock"), {{44, -8}, {64, 64}});
    storage.locks[index] = veil.Owner();
}

}  // namespace

void AddStoragePopup(const FactoryStage& stage) {
    StoragePopup& storage = Layer(stage.popups, "Storage").Add<StoragePopup>();
    const PopupParts frame = PopupFrame(storage.Owner(), "storagePopup", "Storage", {1110, 740});
    storage.popup = frame.root;

    Object& shelf = Plate(frame.panel, "Shelf", "inset", {{0, 14}, {1000, 540}}).Owner();
    // Two rows of four span 248 to -248, which the shelf's height of 540 holds; a third row would
    // fall outside it.
    for (int i = 0; i < kMaterialCount; ++i) AddTile(storage, shelf, i);
    Label(frame.panel, "Hint", "Tap the bubble over a machine to bring in what it has made.",
          {{0, 76}, {960, 40}, kBottom}, {28, kCenter, kSoftInk});

    frame.close.onClick.Bind(storage, &StoragePopup::ClosePopup);
    stage.controller.topBar->storageButton->onClick.Bind(storage, &StoragePopup::ShowStoragePopup);
}

}  // namespace brevanta
