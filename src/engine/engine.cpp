/*
 * Sets up the parts of a run and fixes the order in which a frame drives them. The constructor
 * provides some parts itself, before a first use could make a default one; others are reached
 * through `Current` as they are needed. `Step` goes from time and scenes through fixed steps,
 * input and updates to layout, text and destruction.
 */
#include "engine/engine.h"

#include <stdexcept>

#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "engine/base/fault.h"
#include "engine/base/random.h"
#include "engine/base/tasks.h"
#include "engine/gfx/canvas.h"
#include "engine/input/input.h"
#include "engine/physics/collider_presses.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/pointer.h"

namespace brevanta {

Engine::Engine(const EngineSettings& settings) : isRepeatable_(settings.virtualLaunch.has_value()) {
    // Provided first and therefore ended last, after the other parts of the run.
    Run::Provide(std::make_unique<Faults>());
    Run::Provide(std::make_unique<Assets>(settings.assetFolder));
    Run::Provide(std::make_unique<Clock>(settings.virtualLaunch));
    Run::Provide(std::make_unique<Random>(settings.seed));
    Run::Provide(std::make_unique<Tasks>());
}

Engine::~Engine() {
    // `run_` is destroyed only after this body, so the parts still exist while the objects are
    // cleared and the last jobs finish.
    Current<World>().Clear();
    Current<Tasks>().WaitUntilIdle();
}

void Engine::Start(std::string_view scene) {
    if (!Current<Scenes>().Load(scene)) throw std::invalid_argument("The first scene is not defined");
    Current<Scenes>().Advance();
    SetFocus(true);
}

void Engine::Step(double realSeconds) {
    Clock& clock = Current<Clock>();
    World& world = Current<World>();
    Scheduler& scheduler = Current<Scheduler>();
    Tasks& tasks = Current<Tasks>();

    clock.Advance(realSeconds);
    Current<Scenes>().Advance();
    world.StartNewcomers();
    // With every job finished, what it posted is run in this same frame, whatever the timing of
    // the threads.
    if (isRepeatable_) tasks.WaitUntilIdle();
    tasks.RunPosted();

    while (clock.TakeFixedStep()) {
        world.FixedUpdate();
        Current<Physics>().StepTriggers();
    }

    Canvas::FitAll();
    Current<Input>().BeginFrame();
    // Colliders first: their handlers ask about the interface as the player saw it.
    Current<ColliderPresses>().Route();
    Current<PointerRouter>().Route();
    world.Update();
    scheduler.ResumeDue();
    Current<Tweens>().Step();
    world.LateUpdate();
    Canvas::FitAll();
    LayoutRule::SettleAll();

    scheduler.ResumeAtEndOfFrame();
    // The second call in a frame, so that objects made during the updates are started before the
    // texts are laid out.
    world.StartNewcomers();
    Text::LayOutAll();
    world.DestroyDoomed();
}

void Engine::SetFocus(bool hasFocus) {
    // Only a change is passed on, so `Quit` without focus tells the world of the quit alone.
    if (hasFocus_ == hasFocus) return;
    hasFocus_ = hasFocus;
    if (!hasFocus) Current<Input>().ReleaseAll();
    Current<World>().TellFocus(hasFocus);
}

void Engine::Quit() {
    SetFocus(false);
    Current<World>().TellQuit();
}

}  // namespace brevanta
