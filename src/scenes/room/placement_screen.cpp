/*
 * Builds the effects of placing a piece or clearing litter and hands them to RoomTasks through
 * PlacementEffects. Everything hangs on the stage's effects layer, and the meter, the bursts and
 * the flying bonus start hidden, to be shown when needed. The confetti for a finished order goes
 * to the controller instead.
 */
#include "scenes/room/placement_screen.h"

#include "room/delivery/placement_effects.h"
#include "room/delivery/room_tasks.h"
#include "room/room_scene_ui.h"
#include "ui/kit/kit.h"

namespace brevanta {
namespace {

using namespace kit;

constexpr Color kTrough = Color::Hex(0xdcc49a);
constexpr Color kWarm = Color::Hex(0xffa733);
constexpr Color kMeterGreen = Color::Hex(0x62c554);

Image& Disc(Object& parent, std::string name, float side, Color color) {
    Image& disc = Picture(parent, std::move(name), "kit/circle", {.size = {side, side}});
    disc.color = color;
    return disc;
}

// The dial is a stack of discs, so the order of these calls is the order of drawing. The rim shows
// 4 around the trough, and the inner rim of 80 covers the middle of the 112 disc, which leaves a
// ring 16 wide.
void AddMeter(PlacementEffects& effects) {
    Object& meter = Hidden(Box(effects.Owner(), "orderPositionCheck", {.anchor = kBottomLeft}));
    // Off to the side, where neither the piece nor the finger is.
    Object& dial = PopIn(Box(meter, "Dial", {{130, 36}, {112, 112}}), 0.4f);
    Disc(dial, "Rim", 120, kInk);
    Disc(dial, "Trough", 112, kTrough);
    Image& ring = Disc(dial, "Ring", 112, kWarm);
    // A radial fill lets the bar show part of the circle, with the trough visible behind the rest.
    ring.fill = Image::Fill::Radial;

    // Comes after the warm ring and before the inner rim, so showing it turns the ring green while
    // the centre stays covered.
    Object& safe = Hidden(Layer(dial, "orderPositionCheckSafe"));
    Disc(safe, "Ring", 112, kMeterGreen);
    Tick(safe, "Tick");
    Disc(dial, "InnerRim", 80, kInk);
    Disc(dial, "Face", 74, kPaper);

    effects.meterText = Label(dial, "Text", "", {.size = {72, 40}}, {28});
    effects.orderPositionCheckSafe = safe;
    effects.orderPositionCheck = meter.Add<PowerBarCurve>();
    effects.orderPositionCheck->bar = ring;
}

// One ring that lives half a second and grows to full size: with a side of 420 it starts at 84,
// passes 294 and ends at 420.
ParticleRecipe Ripple(float side) {
    return {.sprites = {"kit/fx/ring"},
            .burst = 1,
            .lifetime = {0.5f, 0.5f},
            .size = {side, side},
            .sizeOverLife = {0.2f, 0.7f, 1}};
}

// The object starts hidden and both effects wait to be shown, so activating it is what sets off
// the burst. The first effect lies under the sparkles.
Object& AddBurst(Object& parent, std::string name, ParticleRecipe under, float reach) {
    Object& burst = Hidden(Box(parent, std::move(name)));
    Effect(burst, "Under", WhenShown(std::move(under)));
    Effect(burst, "Sparkles", WhenShown(Sparkles(reach)));
    return burst;
}

}  // namespace

void AddPlacementEffects(const RoomStage& stage) {
    Object& layer = stage.effects;
    PlacementEffects& effects = layer.Add<PlacementEffects>();
    stage.controller.tasks->effects = effects;
    AddMeter(effects);
    effects.positionPerfectFx = AddBurst(layer, "positionPerfectFx", Ripple(420), 230);
    effects.trashFx = AddBurst(layer, "trashFx", Dust(), 110);
    effects.bonusRateFx = Hidden(Box(layer, "bonusRateFx"));
    Caption(*effects.bonusRateFx, "Text", "", {.size = {180, 80}}, {60, kCenter, kGold});
    stage.controller.orderFinishFx = Effect(layer, "orderFinishFx", Confetti());
}

}  // namespace brevanta
