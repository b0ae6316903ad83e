/*
 * Compares four singleton bases by how long their instances live. A SingleInstance ends with its
 * scene and can be followed by another, a MySingleton is made on first use and outlives scenes, a
 * SimpleSingleton is looked up afresh in each scene, and a Singleton that was destroyed stays gone
 * until the engine starts again. The tests add components to new objects and run frames before
 * looking, so that removals have taken effect.
 */
#include "core/singletons.h"

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace brevanta {
namespace {

struct Popup : SingleInstance<Popup> {
    void OnInstanceCreate() override { Log::Info("popup created"); }
    void OnEnable() override { Log::Info("popup enabled"); }
    void OnInstanceDestroy() override { Log::Info("popup destroyed"); }
};
struct Reporter : MySingleton<Reporter> {};
struct Controller : SimpleSingleton<Controller> {};
struct Pool : Singleton<Pool> {};

class SingletonsTest : public EngineTest {
protected:
    template <class T>
    static Handle<T> Make() {
        return Object::Create("Holder").Add<T>();
    }
    void ChangeScene() {
        Current<Scenes>().Load("Empty");
        Frames();
    }
};

TEST_F(SingletonsTest, ACopyRemovesItselfUnheardAndTheInstanceEndsWithItsScene) {
    const Handle<Popup> first = Make<Popup>();
    const Handle<Popup> copy = Make<Popup>();
    Frames();
    EXPECT_FALSE(copy);
    EXPECT_TRUE(first && Popup::Instance() == first);
    // The two lines are the first popup's creation and enabling. Every hook logs the word "popup",
    // so a copy that ran even one would raise the count.
    EXPECT_EQ(log.Count("popup"), 2);

    ChangeScene();
    EXPECT_FALSE(Popup::Instance());
    EXPECT_EQ(log.Count("popup destroyed"), 1);
    const Handle<Popup> next = Make<Popup>();
    EXPECT_EQ(Popup::Instance(), next);
}

TEST_F(SingletonsTest, MySingletonIsMadeOnFirstUseAndLastsForTheRun) {
    // IsActive must not create the instance, so it is asked before the first call of Instance.
    EXPECT_FALSE(Reporter::IsActive());
    const Handle<Reporter> made = Reporter::Instance();
    EXPECT_THAT(made->Owner().name, testing::EndsWith("Reporter"));

    ChangeScene();
    const Handle<Reporter> copy = Make<Reporter>();
    Frames();
    EXPECT_FALSE(copy);
    EXPECT_EQ(Reporter::Instance(), made);
}

TEST_F(SingletonsTest, SimpleSingletonFindsThatOfEachScene) {
    for (int scene = 0; scene < 2; ++scene) {
        // On the second pass this also shows that nothing is left over from the controller of the
        // previous scene.
        EXPECT_FALSE(Controller::Instance());
        const Handle<Controller> controller = Make<Controller>();
        EXPECT_EQ(Controller::Instance(), controller);
        ChangeScene();
    }
}

TEST_F(SingletonsTest, SingletonStaysGoneUntilTheNextRun) {
    const Handle<Pool> made = Pool::Instance();
    ChangeScene();
    // The pool has outlived the scene change, or this handle would be empty; it takes an explicit
    // Destroy to end it.
    made->Owner().Destroy();
    Frames();
    // Adding a pool by hand does not bring the singleton back within the same run.
    Make<Pool>();
    EXPECT_FALSE(Pool::Instance());
    EXPECT_EQ(log.Count("already destroyed on application quit"), 1);

    StopEngine();
    StartEngine();
    Make<Pool>();
    Make<Pool>();
    EXPECT_TRUE(Pool::Instance());
    EXPECT_EQ(log.Count("never be more than 1 singleton"), 1);
}

}  // namespace
}  // namespace brevanta
