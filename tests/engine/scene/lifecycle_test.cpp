/*
 * Records the calls that components get and compares them with the expected order, through
 * activation, destruction, routines, scene loads and clones; a last test covers rectangles. A
 * probe writes its owner's name and the call into a shared diary, and may react to one chosen call
 * at that very moment. Reading the diary empties it, so an expectation covers what was noted since
 * the last read. Destruction and scene loads are requested first and take effect later, so tests
 * let frames run or advance the scenes before they check.
 */
#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/base/event.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace brevanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Diary {
    std::vector<std::string> entries;
};

// Takes the entries out as well, so a bare call serves to drop what a test does not care about.
std::vector<std::string> Calls() {
    return std::exchange(Current<Diary>().entries, {});
}

/// Notes each call it gets, and may act on one of them.
class Probe : public Component {
public:
    // The entry is written before the reaction runs, so a call is on record even when the reaction
    // destroys the probe or makes others that write entries of their own.
    void Note(const std::string& call) {
        Current<Diary>().entries.push_back(Owner().name + " " + call);
        if (call == trigger) reaction(*this);
    }

    // The first wait follows the game's clock and the second real time, which lets a test stop one
    // without the other.
    Routine Steps() {
        Note("first");
        co_yield Seconds{0.5};
        Note("second");
        co_yield RealSeconds{0.5};
        Note("third");
    }

    std::string trigger;
    std::function<void(Probe&)> reaction;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    // Fixed steps come a varying number of times a frame, so they are noted only when they are to be acted
    // on.
    void OnFixedUpdate() override {
        if (trigger == "fixed") Note("fixed");
    }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnQuit() override { Note("quit"); }
};

class Lifecycle : public EngineTest {
protected:
    /// Whether the call was noted since the diary was last read.
    static bool Saw(const std::string& entry) { return std::ranges::count(Calls(), entry) > 0; }
};

TEST_F(Lifecycle, CallsComeInOrderAndWaitForAnInactiveObject) {
    Handle<Object> a, b;
    Build([&] {
        a = Object::Create("a");
        a->Add<Probe>();
        b = a->AddChild("b");
        b->Add<Probe>();
        b->SetActive(false);
        // Nothing is called while the scene is still being built, not even for the active object.
        EXPECT_THAT(Calls(), IsEmpty());
    });
    Frames();
    EXPECT_THAT(Calls(), ElementsAre("a create", "a enable", "a start", "a update", "a late"));

    a->SetActive(false);
    // Active in itself but not under an inactive parent, so no call reaches it yet.
    b->SetActive(true);
    Frames();
    EXPECT_THAT(Calls(), ElementsAre("a disable"));

    a->SetActive(true);
    a->Require<Probe>().SetEnabled(false);
    Frames();
    // An object is created when it first becomes active, here before the parent is enabled again.
    // The parent's probe is turned off before the frame and has already started once, so it gets
    // neither a start nor an update.
    EXPECT_THAT(Calls(), ElementsAre("b create", "a enable", "b enable", "a disable", "b start", "b update",
                                     "b late"));

    a->Destroy();
    // Destruction waits for the frame, so handles remain valid until then.
    EXPECT_TRUE(b);
    Frames();
    // The parent's probe was already disabled and must not hear of it twice.
    EXPECT_THAT(Calls(), ElementsAre("b disable", "a destroy", "b destroy"));
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    // Using a handle whose object is gone throws instead of reaching freed memory.
    EXPECT_THROW(b->SetActive(true), std::logic_error);
}

TEST_F(Lifecycle, DestroyingOrLoadingFromInsideAnyHandlerIsSafe) {
    Current<Scenes>().Define("Next", {[] { Object::Create("marker"); }});
    // Crossed with the 14 triggers below, these three make 42 runs.
    const std::function<void(Probe&)> reactions[] = {
        [](Probe& probe) { probe.Owner().Root().Destroy(); },
        [](Probe& probe) { probe.Remove(); },
        [](Probe&) { Current<Scenes>().Load("Next"); },
    };
    for (const auto& reaction : reactions) {
        for (const char* trigger : {"create", "enable", "start", "fixed", "update", "late", "first", "second",
                                    "third", "delayed", "blur", "focus", "disable", "quit"}) {
            SCOPED_TRACE(trigger);
            Handle<Probe> probe;
            Build([&] {
                probe = Object::Create("parent").AddChild("a").Add<Probe>();
                probe->trigger = trigger;
                // Adds a child after the reaction has already asked for the end. The newcomer must
                // go as well, and its own name keeps it out of the count of destroy entries.
                probe->reaction = [reaction](Probe& self) {
                    reaction(self);
                    self.Owner().AddChild("late arrival").Add<Probe>();
                };
            });
            // The handle must still work here even if the create call has asked for destruction.
            probe->StartRoutine(probe->Steps());
            probe->CallAfter(Seconds{0.2}, [&probe] { probe->Note("delayed"); });
            // Long enough for both half-second waits of the routine and for the delayed call.
            Wait(1.1);
            if (std::string_view(trigger) == "quit") engine->Quit();
            engine->SetFocus(false);
            engine->SetFocus(true);
            // Triggers the disable case. In other runs the probe may already be gone, hence the
            // test.
            if (probe) probe->SetEnabled(false);
            Frames(2);
            EXPECT_FALSE(probe);
            EXPECT_EQ(std::ranges::count(Calls(), "a destroy"), 1);
            // The delayed call refers to a handle that lives for one round of the loop, so no
            // routine or call may be left over.
            EXPECT_EQ(Current<Scheduler>().Count(), 0);
        }
    }
}

TEST_F(Lifecycle, NothingOutlivesTheObjectOrTheSceneThatItEndsWith) {
    Object& parent = Object::Create("parent");
    const Handle<Object> child = parent.AddChild("between").AddChild("child");
    child->Add<Probe>();
    parent.Destroy();
    // Moving a child out after its parent was destroyed comes too late to save it.
    child->SetParent(nullptr);
    Frames();
    EXPECT_FALSE(child);

    Probe& leaving = Object::Create("leaving").Add<Probe>();
    leaving.trigger = "destroy";
    // An object made while the scene is ending belongs to that scene and ends with it.
    leaving.reaction = [](Probe&) { Object::Create("farewell").Add<Probe>(); };
    Current<Scenes>().Define("Next", {[] {}});
    Current<Scenes>().Load("Next");
    Frames();
    EXPECT_TRUE(Saw("farewell destroy"));
}

TEST_F(Lifecycle, ACloneDoesNotStopTheRoutineOfItsOriginal) {
    struct Timer : Probe {
        // Stops the routine that the id names, if there is one, and stores the new one in the same
        // id.
        void Restart() { RestartRoutine(running, Steps()); }
        RoutineId running;
    };
    Timer& original = Object::Create("original").Add<Timer>();
    original.Restart();
    Object& clone = original.Owner().Clone(nullptr);
    clone.name = "clone";
    // The clone comes with a copy of the id. If that still named the original's routine, this call
    // would stop it and the original's second entry would be missing.
    clone.Require<Timer>().Restart();
    Wait(1);
    EXPECT_THAT(Calls(), testing::IsSupersetOf({"original second", "clone second"}));
}

TEST_F(Lifecycle, AFaultIsReportedAndTheFrameGoesOn) {
    Probe& faulty = Object::Create("a").Add<Probe>();
    faulty.trigger = "update";
    // An empty handle throws when used, which stands for a fault in a component's update.
    faulty.reaction = [](Probe&) { Handle<Object>()->Destroy(); };
    Object::Create("b").Add<Probe>();
    Frames();
    EXPECT_TRUE(Saw("b update"));
    // The report names the component and its owner; the exception must not keep the other object
    // from its update.
    EXPECT_THAT(Current<Faults>().Take(), ElementsAre(HasSubstr("Probe of a: The Object is gone")));
}

TEST_F(Lifecycle, RoutinesFollowTheirClockAndEndWithDeactivationButDelayedCallsDoNot) {
    Probe& probe = Object::Create("a").Add<Probe>();
    probe.StartRoutine(probe.Steps());
    // A routine runs up to its first wait at once, before any frame.
    EXPECT_TRUE(Saw("a first"));
    Current<Clock>().timeScale = 0;
    Wait(2);
    Current<Clock>().timeScale = 1;
    // The stopped clock has added nothing to the wait. Half a second is thirty frames, so the
    // second entry must be missing after 29 and there after one more.
    Frames(29);
    EXPECT_FALSE(Saw("a second"));
    Frames();
    EXPECT_TRUE(Saw("a second"));
    Current<Clock>().timeScale = 0;
    // The second wait counts real time and ends although the clock stands still.
    Wait(0.5);
    EXPECT_TRUE(Saw("a third"));
    Current<Clock>().timeScale = 1;

    RoutineId id;
    probe.RestartRoutine(id, probe.Steps());
    // Replaces the routine just started, so that one routine and the call waiting for it make the
    // count of 2.
    probe.RestartRoutine(id, probe.Steps());
    probe.CallAfter(id, [&probe] { probe.Note("after"); });
    EXPECT_EQ(Current<Scheduler>().Count(), 2);
    // Stops the routine, which counts as its end for the waiting call. The call itself survives
    // the deactivation and is heard below.
    probe.Owner().SetActive(false);
    Calls();
    Wait(2);
    EXPECT_THAT(Calls(), ElementsAre("a after"));
}

TEST_F(Lifecycle, KeptObjectsSurviveALoadAndHearOfFocusLast) {
    Object& kept = Object::Create("kept");
    kept.KeepAcrossScenes();
    Probe& probe = kept.Add<Probe>();
    const Handle<Object> old = Object::Create("old");
    Scenes& scenes = Current<Scenes>();
    scenes.Define("Next", {[] { Object::Create("new").Add<Probe>(); }});
    scenes.changed.Add(probe, [&probe](const std::string& name) { probe.Note(name); });
    Frames();
    Calls();

    // An unknown name is refused at once, while a known one is noted and leaves the old scene in
    // place until the scenes advance.
    EXPECT_FALSE(scenes.Load("Nowhere"));
    EXPECT_TRUE(scenes.Load("Next"));
    EXPECT_TRUE(old);
    scenes.Advance();
    EXPECT_FALSE(old);
    // The change is announced after the new scene's objects have been created and enabled, but
    // before they start.
    EXPECT_THAT(Calls(), ElementsAre("new create", "new enable", "kept Next"));
    engine->Quit();
    // All objects lose focus before any hears of quitting, and in both rounds the kept ones come
    // after those of the scene.
    EXPECT_THAT(Calls(), ElementsAre("new blur", "kept blur", "new quit", "kept quit"));
}

TEST_F(Lifecycle, ALoadAskedForAsTheOldSceneEndsComesNextAndLeavesTheFirstItsStepBetween) {
    Scenes& scenes = Current<Scenes>();
    scenes.Define("Next", {[] { Object::Create("next"); }});
    scenes.Define("Last", {[] { Object::Create("last"); }});
    Probe& leaving = Object::Create("leaving").Add<Probe>();
    leaving.trigger = "destroy";
    // Asks for another scene while the first request is being carried out; it must neither replace
    // that one nor be lost.
    leaving.reaction = [](Probe&) { Current<Scenes>().Load("Last"); };
    Frames();
    Calls();

    // The step runs once the old scene is gone, and belongs to this load alone: the next change
    // leaves no entry.
    scenes.Load("Next", [] { Current<Diary>().entries.emplace_back("between"); });
    Frames();
    EXPECT_THAT(Calls(), ElementsAre("leaving disable", "leaving destroy", "between"));
    EXPECT_EQ(scenes.ActiveName(), "Next");
    Frames();
    EXPECT_EQ(scenes.ActiveName(), "Last");
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Lifecycle, ABackgroundLoadWaitsUntilItMayAppear) {
    int prepared = 0;
    Scenes& scenes = Current<Scenes>();
    // The two functions after the scene's builder are its preparations, which run while the old
    // scene is still active.
    scenes.Define("Next", {[] {}, {[&] { ++prepared; }, [&] { ++prepared; }}});
    const auto load = scenes.LoadInBackground("Next");
    // Preparation goes on without this permission, but progress stops at the ready mark however
    // long the wait.
    load->allowActivation = false;
    Frames();
    EXPECT_FLOAT_EQ(load->progress, 0.3f);
    Wait(1);
    EXPECT_EQ(prepared, 2);
    EXPECT_EQ(load->progress, SceneLoad::kReady);

    load->allowActivation = true;
    Frames();
    // The load reports that it is done one frame before the scene changes.
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(scenes.ActiveName(), "Empty");
    Frames();
    EXPECT_EQ(scenes.ActiveName(), "Next");
}

// Holds both kinds of reference that a clone has to sort out, handles in a list and the targets of
// actions.
struct Wired : Component {
    std::vector<Handle<Object>> targets;
    Event<> pressed;
};

TEST_F(Lifecycle, ACloneRefersToItsOwnPartsAndKeepsOnlyBoundActions) {
    Object& outside = Object::Create("outside");
    int subscriptionCalls = 0;
    Current<Templates>().Define("Prefabs/Card", [&](Object& card) {
        Wired& wired = card.Add<Wired>();
        Object& badge = card.AddChild("bg").AddChild("badge");
        // One target lies inside the card and one outside, and a clone must treat them
        // differently.
        wired.targets = {badge, outside};
        // A bound action names its target, so a clone can aim it at its own badge. The function
        // added below captures variables of the test and is not carried over.
        wired.pressed.Bind(badge, &Object::SetActive, false);
        wired.pressed.Add(outside, [&] { ++subscriptionCalls; });
    });
    EXPECT_EQ(Current<Templates>().Instantiate("Prefabs/Nothing"), nullptr);
    Object& original = *Current<Templates>().Instantiate("Prefabs/Card");

    Object& clone = original.Clone(&outside);
    const Wired& wired = clone.Require<Wired>();
    // The clone's handle leads to its own badge, while the one to the outside object stays as it
    // was.
    EXPECT_EQ(wired.targets[0]->Path(), "outside/Card/bg/badge");
    EXPECT_EQ(wired.targets[1], &outside);
    wired.pressed.Raise();
    EXPECT_FALSE(clone.Find("bg/badge")->IsActive());
    EXPECT_TRUE(original.Find("bg/badge")->IsActive());
    EXPECT_EQ(subscriptionCalls, 0);

    original.Require<Wired>().pressed.Raise();
    // Takes the clone along, which was placed under it, so the references to the clone must not be
    // used from here on. The subscription ends too, and the second raise leaves the count at 1.
    outside.Destroy();
    Frames();
    original.Require<Wired>().pressed.Raise();
    EXPECT_EQ(subscriptionCalls, 1);
}

TEST_F(Lifecycle, RectanglesFollowTheirAnchorsAndReparentingKeepsTheirPlace) {
    Object& panel = Object::Create("panel");
    panel.SetSize({400, 200});
    panel.SetPosition({1000, 500});
    Object& corner = panel.AddChild("corner");
    corner.SetAnchor({1, 1});
    corner.SetAnchoredPosition({-10, -20});
    Object& inside = panel.AddChild("inside");
    inside.SetPivot({0, 0});
    inside.Stretch({10, 20});
    // The panel spans 800 to 1200 and 400 to 600, so its upper right corner is (1200, 600), and
    // (-10, -20) from there is (1190, 580). Stretching keeps margins of 10 at the sides and 20
    // above and below.
    EXPECT_TRUE(IsNear(corner.Position(), {1190, 580}));
    EXPECT_EQ(inside.WorldRect(), (Rect{{810, 420}, {1190, 580}}));

    panel.SetSize({200, 200});
    panel.SetScale(2);
    panel.SetRotation(90);
    // After resizing, the corner is (90, 80) from the centre. Doubled that is (180, 160), and a
    // quarter turn makes it (-160, 180), which added to (1000, 500) gives (840, 680).
    EXPECT_TRUE(IsNear(corner.Position(), {840, 680}));
    inside.SetParent(nullptr);
    corner.SetParent(&inside);
    EXPECT_TRUE(IsNear(corner.Position(), {840, 680}));
    // The inner rectangle is 180 by 160, doubled to 360 by 320, and its sides swap with the turn.
    EXPECT_TRUE(IsNear(inside.WorldRect().Size(), {320, 360}));
    // The corner is now a child of the inner rectangle, so this would close a circle.
    EXPECT_THROW(inside.SetParent(&corner), std::logic_error);
}

}  // namespace
}  // namespace brevanta
