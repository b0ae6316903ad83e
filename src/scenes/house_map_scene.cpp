/*
 * Draws the town as a still picture with drifting clouds, a title, a guide with a speech bubble
 * and one button. Build makes a single canvas and lets the Add functions put their parts on it in
 * turn; later parts lie over earlier ones, so the town with its full-screen ground comes first.
 * The one way out is the button, which asks PopupManager for the loading cover to the factory.
 */
#include "scenes/house_map_scene.h"

#include "core/scene_names.h"
#include "engine/gfx/canvas.h"
#include "ui/kit/characters.h"
#include "ui/kit/kit.h"
#include "ui/overlay/popup_manager.h"

namespace brevanta {
namespace {

using namespace kit;

constexpr Color kMeadow = Color::Hex(0x9bd46a);
constexpr Vec2 kMapSize{1680, 860};
/// Between the title and the way back, which then cover none of it.
constexpr float kMapScale = 0.78f;
constexpr Vec2 kMapAt{0, 0};
/// The wooden frame's width around the map.
constexpr float kFrame = 26;
constexpr float kGuideScale = 0.5f;

void AddTown(Object& screen) {
    Box(screen, "Ground", {.size = kScreenSize}).Add<Image>().color = kMeadow;
    // The frame's width counts on both sides, hence the 2: a map of 1310.4 by 670.8 gets a frame
    // of 1362.4 by 722.8.
    Panel(screen, "Frame", {kMapAt, kMapSize * kMapScale + 2 * kFrame});
    Picture(screen, "Map", "city/map", {kMapAt, kMapSize * kMapScale});
    Bob(Picture(screen, "Cloud1", "city/cloud_1", {{-700, 450}, {260, 130}}).Owner(), {60, 0}, 9);
    Bob(Picture(screen, "Cloud2", "city/cloud_2", {{700, 460}, {240, 120}}).Owner(), {-50, 0}, 7);
}

void AddGuide(Object& screen) {
    Object& corner = Box(screen, "Guide", {{300, 230}, {560, 460}, kBottomLeft});
    Character(corner, "lily", "talk", {{-150, -230}, {}, kCenter}).Owner().SetScale(kGuideScale);
    Object& bubble = Bubble(corner, "Bubble", {{130, 70}, {420, 170}, kCenter}).Owner();
    // The tail points back at Lily, beside the bubble.
    Object& tail = *bubble.Find("Tail");
    // An x of 0 sets the tail on the bubble's left edge, and 0.4 puts it 68 units along the height
    // of 170.
    tail.SetAnchor({0, 0.4f});
    tail.SetRotation(-90);
    Paragraph(bubble, "Text", "Every house in town is a room waiting for your furniture!",
              {{0, 4}, {380, 140}}, {30});
}

void AddWayBack(Object& screen) {
    Button& back = TextButton(screen, "backToFactoryButton", "Back to the factory", Tint::Green,
                              {{-270, 100}, {460, 120}, kBottomRight});
    // The manager is looked up at the press, not while the scene is being built.
    back.onClick.Bind([] { PopupManager::Instance()->ShowLoadingCover(scene::kFactory); });
}

void Build() {
    Object& screen = Object::Create("HouseMap").Add<Canvas>().Owner();
    AddTown(screen);
    Plate(screen, "TitlePlate", "ribbon", {{0, -70}, {620, 110}, kTop});
    Caption(screen, "Title", "Your Town", {{0, -64}, {560, 80}, kTop}, {52});
    AddGuide(screen);
    AddWayBack(screen);
}

}  // namespace

SceneDefinition HouseMapScene() {
    return {Build};
}

}  // namespace brevanta
