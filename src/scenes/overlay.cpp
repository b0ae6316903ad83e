/*
 * Builds the overlay canvas with its PopupManager and, inside it, the cover for scene changes. The
 * cover is a plain coloured image with an emblem on top, and both start at alpha 0, so it is there
 * from the start but unseen until the two are faded in.
 */
#include "scenes/overlay.h"

#include "ui/kit/kit.h"
#include "ui/overlay/popup_manager.h"

namespace brevanta {
namespace {

using namespace kit;

constexpr Color kPlum = Color::Hex(0x5b3560);
/// Over all else, whatever is added to the overlay later.
constexpr int kCoverSortOrder = PopupManager::kSortOrder + 10;

Group& AddEmblem(Object& cover) {
    Object& emblem = Layer(cover, "Emblem");
    Picture(emblem, "Rays", "kit/fx/rays", {{0, 60}, {1500, 1500}}).color = kGold.WithAlpha(0.3f);
    Picture(emblem, "Logo", "brand/logo", {{0, 90}});

    Object& steps = Row(emblem, "Steps", {{0, -190}, {700, 120}}, 36);
    for (const char* icon : {"upgrades", "arrow_right", "storage", "arrow_right", "house"}) {
        // The size follows the position in the row: icons at 0, 2 and 4 are 112 wide and the
        // arrows at 1 and 3 are 56. This needs the row to start empty and the icons and arrows to
        // alternate.
        const float side = steps.ChildCount() % 2 == 0 ? 112 : 56;
        Picture(steps, icon, IconPath(icon), {.size = {side, side}});
    }

    Group& group = emblem.Add<Group>();
    group.alpha = 0;
    return group;
}

LoadingCover& AddCover(Object& overlay) {
    Object& object = Layer(overlay, "loadingCover");
    // A canvas of its own lets the cover sort apart from the overlay it is a child of.
    object.Add<Canvas>(Canvas::Mode::Overlay, kCoverSortOrder);
    LoadingCover& cover = object.Add<LoadingCover>();
    cover.image = object.Add<Image>();
    cover.image->color = kPlum;
    cover.image->color.a = 0;
    cover.emblem = AddEmblem(object);
    return cover;
}

}  // namespace

PopupManager& AddOverlay() {
    Object& overlay = Object::Create("PopupManager");
    overlay.Add<Canvas>(Canvas::Mode::Overlay, PopupManager::kSortOrder);
    PopupManager& manager = overlay.Add<PopupManager>();
    manager.loadingCover = AddCover(overlay);
    return manager;
}

}  // namespace brevanta
