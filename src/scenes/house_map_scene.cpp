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
constexpr float kGuideScale = 0.5f;

void AddTown(Object& screen) {
    Box(screen, "Ground", {.size = kScreenSize}).Add<Image>().color = kMeadow;
    Picture(screen, "Map", "city/map", {{0, -30}, kMapSize * 0.92f});
    Bob(Picture(screen, "Cloud1", "city/cloud_1", {{-620, 380}}).Owner(), {80, 0}, 9);
    Bob(Picture(screen, "Cloud2", "city/cloud_2", {{560, 420}}).Owner(), {-70, 0}, 7);
}

void AddGuide(Object& screen) {
    Object& corner = Box(screen, "Guide", {{40, 20}, {520, 420}, kBottomLeft});
    Character(corner, "lily", "talk", {{20, 0}, {}, kBottomLeft}).Owner().SetScale(kGuideScale);
    Object& bubble = Bubble(corner, "Bubble", {{250, 330}, {420, 170}, kBottomLeft}).Owner();
    Paragraph(bubble, "Text", "Every house in town is a room waiting for your furniture!",
              {{0, 4}, {380, 140}}, {30});
}

void AddWayBack(Object& screen) {
    Button& back = TextButton(screen, "backToFactoryButton", "Back to the factory", Tint::Green,
                              {{-40, 40}, {440, 120}, kBottomRight});
    back.onClick.Bind([] { PopupManager::Instance()->ShowLoadingCover(scene::kFactory); });
}

void Build() {
    Object& screen = Object::Create("HouseMap").Add<Canvas>().Owner();
    AddTown(screen);
    Plate(screen, "TitlePlate", "ribbon", {{0, -24}, {620, 110}, kTop});
    Caption(screen, "Title", "Your Town", {{0, -40}, {560, 80}, kTop}, {52});
    AddGuide(screen);
    AddWayBack(screen);
}

}  // namespace

SceneDefinition HouseMapScene() {
    return {Build};
}

}  // namespace brevanta
