/*
 * Times two synthetic scenes without a window. Start registers a scene builder, starts the engine
 * on it and runs one untimed frame, so that the loops measure a running scene and not its
 * construction. The first benchmark steps a crowd of moving pictures, with and without preparing
 * the drawing; the second only prepares a still scene that mixes pictures and text. Both reach the
 * renderer and the tweens through Current, so the engine must be alive for the whole loop.
 */
#include <benchmark/benchmark.h>

#include "engine/anim/tween.h"
#include "engine/engine.h"
#include "engine/gfx/canvas.h"
#include "engine/gfx/image.h"
#include "engine/gfx/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"

namespace brevanta {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;

void Start(Engine& engine, void (*build)()) {
    Current<Scenes>().Define("Bench", {build});
    engine.Start("Bench");
    engine.Step(kFrameSeconds);
    Current<Renderer>().Prepare();
}

Object& AddCanvas() {
    Object& canvas = Object::Create("Canvas");
    canvas.Add<Canvas>();
    return canvas;
}

Object& AddPicture(Object& parent, std::string_view sprite, Vec2 position) {
    Object& picture = parent.AddChild("Picture");
    picture.SetAnchoredPosition(position);
    picture.SetSize({48, 48});
    picture.Add<Image>(sprite);
    return picture;
}

// Lays the indices out in rows of 25, spaced 72 by 50. Index 27 is column 2 of row 1, so it lands
// at (144, 50) - (880, 490) = (-736, -440); index 499 lands at (848, 460).
Vec2 GridPoint(int index) {
    constexpr int kColumns = 25;
    return Vec2(index % kColumns, index / kColumns) * Vec2(72, 50) - Vec2(880, 490);
}

/// 500 groups of four pictures, every one of which is on the screen and moved by its group's tween.
void BuildMovingCrowd() {
    Object& canvas = AddCanvas();
    for (int i = 0; i < 500; ++i) {
        Object& group = AddPicture(canvas, "kit/icon/coin", GridPoint(i));
        for (const float x : {-10, 0, 10}) AddPicture(group, "kit/icon/gem", {x, 10});
        // Odd groups grow and even ones shift, so both kinds of tween are in the measurement. The
        // loops are endless so that no tween finishes while frames are timed.
        const Tween tween =
            i % 2 ? Tween::Scale(group, 1.2f, 1) : Tween::AnchoredMove(group, GridPoint(i) + 20.f, 1);
        tween.SetLoops(Tween::kEndless, Loop::BackAndForth);
    }
}

/// Every eighth of 400 pictures has a label on it, so that pictures and labels alternate in the drawing
/// order.
void BuildLabelledPictures() {
    Object& canvas = AddCanvas();
    for (int i = 0; i < 400; ++i) {
        Object& picture = AddPicture(canvas, i % 2 ? "kit/icon/coin" : "kit/icon/gem", GridPoint(i));
        if (i % 8 == 0) picture.AddChild("Label").Add<Text>(std::to_string(i), TextStyle{.outlineWidth = 3});
    }
}

/// The budget is 0.5 ms.
void FrameOf2000ObjectsAnd500Tweens(benchmark::State& state) {
    Engine engine({});
    Start(engine, BuildMovingCrowd);
    // The difference between the two runs is what Prepare adds to a step.
    const bool prepares = state.range(0);
    for (auto _ : state) {
        engine.Step(kFrameSeconds);
        if (prepares) Current<Renderer>().Prepare();
    }
    // One tween per group should make this 500; fewer would mean that the frames did less work
    // than intended.
    state.counters["tweens"] = Current<Tweens>().Count();
}
BENCHMARK(FrameOf2000ObjectsAnd500Tweens)
    ->ArgName("prepare")
    ->Arg(false)
    ->Arg(true)
    ->Unit(benchmark::kMillisecond);

/// The budget is 5 draw calls.
void Preparing400SpritesAnd50Labels(benchmark::State& state) {
    Engine engine({});
    Start(engine, BuildLabelledPictures);
    for (auto _ : state) Current<Renderer>().Prepare();
    state.counters["drawCalls"] = Current<Renderer>().DrawCalls();
}
BENCHMARK(Preparing400SpritesAnd50Labels)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brevanta
