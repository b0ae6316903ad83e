/*
 * Builds the obstacles that cover machine places on the factory grounds, and the manager that
 * holds them. Each obstacle is a spot with a piece on it: the piece carries the collider, health,
 * picture and signs, the spot the dust and debris. A hit sets off the bindings of `onHit`: a
 * wobble, dust and a sound.
 */
#include "core/sound/sound_manager.h"
#include "engine/anim/authored_tween.h"
#include "factory/map_table.h"
#include "factory/scenery/detail_forest_manager.h"
#include "factory/scenery/health.h"
#include "scenes/factory/machine_screens.h"
#include "ui/kit/kit.h"

namespace brevanta {
namespace {

using namespace kit;

/// Each later obstacle takes one tap more.
constexpr int kFewestTaps = 3;

Health& AddHealth(Object& piece, Object& signs, int points) {
    Health& health = piece.Add<Health>(static_cast<float>(points));
    const BarParts bar = Bar(signs, "Health", Tint::Red, {{0, 190}, {170, 36}});
    // Starts full, to match health that has lost no points yet; the bar itself stays hidden until
    // it is activated.
    bar.fill.SetFillAmount(1);
    health._rootHealth = Hidden(bar.root);
    health._pivotFillTop = bar.fill.Owner();
    return health;
}

Object& AddTapHint(Object& signs) {
    Object& hint = Hidden(Box(signs, "TapHint"));
    Bob(Picture(hint, "Hand", "kit/icon/hand", {{50, 0}, {88, 88}}).Owner(), {-12, 18}, 0.45f);
    Caption(hint, "Text", "Tap to clear", {{0, -80}, {220, 44}}, {32});
    return hint;
}

DetailForestElement& AddObstacle(Object& grounds, int index) {
    const FactoryMap& map = CurrentMap();
    const std::string number = std::to_string(index + 1);
    // Obstacle 0 stands on the first covered machine and is named with 1, so names run one ahead
    // of indices.
    Object& spot = Box(grounds, "ScenerySpot" + number, {map.machines[kFirstCoveredMachine + index]});
    Object& piece = Box(spot, "Scenery" + number, {.size = {240, 120}});
    BoxCollider& area = piece.Add<BoxCollider>(Vec2{250, 220});
    // Raised by 50, the area reaches from 60 below the piece's origin to 160 above it, where the
    // picture stands.
    area.offset = {0, 50};

    Image& picture = Standing(piece, "Picture", map.scenery[index]);
    // The tween sits on the picture, so the punch leaves the scale of the piece and its collider
    // alone.
    AuthoredTween& wobble = picture.Owner().Add<AuthoredTween>("Hit", [](Object& self) {
        return Tween::PunchScale(self, {0.14f, -0.16f}, 0.3f, 3, 0.7f);
    });
    // Dust and debris belong to the spot, so they can still play when the piece is deactivated.
    Particles& dust = Effect(spot, "Dust", Dust(150));

    Object& signs = SignsOf(piece);
    DetailForestElement& element = piece.Add<DetailForestElement>(index);
    // Obstacle 0 gets 3 points, obstacle 1 gets 4, and so on.
    element._health = AddHealth(piece, signs, kFewestTaps + index);
    element.tapHint = AddTapHint(signs);
    element._particleDestroyDetailForest =
        Effect(spot, "Debris", Debris({"kit/fx/chip", "kit/fx/leaf", "kit/fx/pebble"}), {0, 60});
    element.onHit.Bind(wobble, &AuthoredTween::Restart);
    element.onHit.Bind(dust, &Particles::Play);
    element.onHit.Bind([] { PlaySound(&SoundManager::cleanTrashSound); });
    return element;
}

}  // namespace

DetailForestManager& AddScenery(const FactoryStage& stage) {
    DetailForestManager& manager = Object::Create("DetailForestManager").Add<DetailForestManager>();
    // The index is both the place in the manager's array and the number the element is given, so
    // the two must stay in step.
    for (int i = 0; i < kSceneryCount; ++i) manager.detailForestElements[i] = AddObstacle(stage.grounds, i);
    return manager;
}

}  // namespace brevanta
