/*
 * Builds the popup for promoted games and leaves its content to KivCrossPromote, which gets
 * handles to the picture, the texts and the buttons. The component sits on the root and the popup
 * is a child, so the popup can be hidden while the component stays active. The canvas lies one
 * step below PopupManager's own order, so the manager's popups cover it.
 */
#include "scenes/online/cross_promotion_screen.h"

#include "engine/gfx/canvas.h"
#include "online/kiv_cross_promote.h"
#include "ui/kit/kit.h"
#include "ui/overlay/popup_manager.h"

namespace brevanta {
namespace {

using namespace kit;

constexpr Vec2 kScreen{1920, 1080};
/// The picture is scaled for a whole screen, and shown in a small copy of one.
constexpr float kWindowScale = 0.46f;
constexpr Color kBackdrop = Color::Hex(0x46306b);

void AddWindow(Object& panel, KivCrossPromote& promote) {
    // 1920 by 1080 at 0.46 gives a window of 883.2 by 496.8, and the frame adds 28 to each
    // measure, 14 on a side.
    const Vec2 size = kScreen * kWindowScale;
    Object& frame = Plate(panel, "Frame", "sign", {{0, 104}, size + 28.f}).Owner();
    // The clip is needed because the sunburst, 900 high, is taller than the window.
    Object& window = Box(frame, "Window", {.size = size}).Add<Clip>().Owner();
    Layer(window, "Backdrop").Add<Image>().color = kBackdrop;

    // Made before `Screen`, so the promoted picture lies over it.
    Object& missing = Layer(window, "missingImage");
    Sunburst(missing, {.size = {900, 900}});
    Bob(Picture(missing, "Icon", IconPath("games"), {.size = {190, 190}}).Owner());
    promote.missingImage = missing;

    // Whatever is placed in here keeps the units of a whole screen, and the scale shrinks sizes
    // and offsets alike: a shift of 100 shows as 46.
    Object& screen = Box(window, "Screen", {.size = kScreen});
    screen.SetScale(kWindowScale);
    promote.mainImage = Picture(screen, "Image", "");
}

}  // namespace

void AddCrossPromotion() {
    Object& root = Object::Create("KivCrossPromote");
    KivCrossPromote& promote = root.Add<KivCrossPromote>();
    root.Add<Canvas>(Canvas::Mode::Overlay, PopupManager::kSortOrder - 1);

    const PopupParts frame = PopupFrame(root, "crossPromotePopup", "More games", {1020, 900});
    promote.popup = frame.root;
    frame.close.Owner().name = "CloseButton";
    frame.close.onClick.Bind(promote, &KivCrossPromote::Hide);
    promote.closeButton = frame.close.Owner();

    Object& panel = frame.panel;
    AddWindow(panel, promote);
    promote.titleText = Label(panel, "Title", "", {{0, -205}, {900, 66}}, {50, kLeft});
    promote.descText = Paragraph(panel, "Desc", "", {{-150, -320}, {600, 150}}, {32, kTopLeft, kSoftInk});
    Button& play = TextButton(panel, "PlayButton", "Play", Tint::Green, {{320, -325}, {260, 116}});
    play.onClick.Bind(promote, &KivCrossPromote::GotoGame);
    promote.playButton = play.Owner();
}

}  // namespace brevanta
