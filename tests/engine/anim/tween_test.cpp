/*
 * Runs tweens and sequences frame by frame and checks values, the order of their actions and what
 * happens when an action interferes with the tweens themselves. The fixture offers one box, the
 * running Tweens and a string to which each Note adds a letter, so the order of the actions can be
 * compared as text. A Tween is a handle: its copies, also those captured by actions, steer the
 * same tween. A second is 60 frames, and a value is read only after Frames or Step has moved time
 * on.
 */
#include "engine/anim/tween.h"

#include <stdexcept>

#include "engine/anim/authored_tween.h"
#include "engine/base/clock.h"
#include "engine/base/fault.h"
#include "engine/gfx/canvas.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace brevanta {
namespace {

class TweenTest : public EngineTest {
protected:
    Tween::Action Note(char letter) {
        // Captures the fixture, so the action must not run after the test has ended.
        return [this, letter] { notes += letter; };
    }
    /// One unit to the right in each frame of a second.
    Tween Slide() { return Tween::LocalMoveX(box, 60, 1).SetEase(Ease::Linear); }
    [[nodiscard]] float X() const { return box.LocalPosition().x; }

    Object& box = Object::Create("box");
    Tweens& tweens = Current<Tweens>();
    std::string notes;
};

TEST(EaseTest, NamedCurvesPassThroughTheirKnownMiddlesAndReachBothEnds) {
    const std::pair<const char*, float> middles[] = {
        {"Linear", 0.5f},     {"InSine", 0.2929f},   {"InOutSine", 0.5f},    {"OutQuad", 0.75f},
        {"InCubic", 0.125f},  {"InQuint", 0.03125f}, {"OutQuint", 0.96875f}, {"InBack", -0.0877f},
        {"OutBack", 1.0877f}, {"OutBounce", 0.7656f}};
    for (const auto& [name, middle] : middles) {
        const Ease ease = ParseEase(name).value();
        EXPECT_NEAR(Eased(ease, 0.5f), middle, 1e-4) << name;
        // Samples just inside the ends, so that a formula which misses 0 or 1 there is caught.
        EXPECT_NEAR(Eased(ease, 1e-4f), 0, 1e-3) << name;
        EXPECT_NEAR(Eased(ease, 1 - 1e-4f), 1, 1e-3) << name;
    }
    EXPECT_EQ(ParseEase("OutBack"), Ease::OutBack);
    EXPECT_FALSE(ParseEase("Wobbly"));
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsOnTheExactFrame) {
    const Tween tween = Tween::Scale(box, 6, 1).SetDelay(0.5f).OnComplete(Note('c')).OnStop(Note('s'));
    Frames(29);
    // Still within the delay of 30 frames, so the tween must start from 2 and not from the scale
    // at its creation.
    box.SetScale(2);
    Frames(31);
    // Half a second into the motion. The default ease has covered three quarters by then: 2 + 0.75
    // * (6 - 2) = 5.
    EXPECT_TRUE(IsNear(box.Scale(), {5, 5}));
    Frames(29);
    EXPECT_TRUE(tween.IsPlaying());
    Frames();
    EXPECT_EQ(box.Scale(), Vec2(6, 6));
    EXPECT_EQ(notes, "cs");
    // An ended tween cannot be revived through a handle that was kept.
    tween.Restart();
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, StandsStillWhilePausedAndFollowsBothTimeScales) {
    const Tween tween = Slide();
    tween.Pause();
    Frames(5);
    // A paused tween still exists, so it is active, but it does not count as playing.
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tweens.IsPlaying(box));
    tween.Play();
    Current<Clock>().timeScale = 0.5f;
    tweens.timeScale = 0.5f;
    Frames(8);
    // The scales multiply: 8 frames * 0.5 * 0.5 = 2 units.
    EXPECT_NEAR(X(), 2, 1e-3);
    tweens.timeScale = 0;
    tween.OnUpdate(Note('u'));
    Frames(5);
    // At a time scale of 0 the update action is not called either.
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, EachPassBackOrForthCountsAsALoop) {
    Slide().SetLoops(3, Loop::BackAndForth).OnComplete(Note('c'));
    Frames(70);
    // Sixty frames forth and ten back. Three passes take 180 frames and end on the far side, and
    // completion is reported once, not for each pass.
    EXPECT_NEAR(X(), 50, 1e-3);
    Frames(110);
    EXPECT_EQ(X(), 60);
    EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, StoppingByTargetOrIdSparesTheOthersAndWhatAStopActionStarts) {
    Group& group = box.Add<Group>();
    Tween::Fade(group, 0, 1).SetId("fade").OnStop(Note('f'));
    // This stop action starts a tween on the very target being stopped. It must outlive that call
    // to Stop and reach 90 degrees.
    Slide().OnComplete(Note('c')).OnStop([this] { Tween::Rotate(box, 90, 1); });
    Frames(30);
    tweens.Stop(box);
    tweens.Stop("");
    // The fade's target is the Group and not the box that owns it, so stopping the box has spared
    // it.
    EXPECT_TRUE(tweens.IsPlaying("fade"));
    tweens.Stop("fade");
    Frames(60);
    EXPECT_NEAR(X(), 30, 1e-3);
    // Stopped half way from 1 to 0, where the default ease has covered three quarters.
    EXPECT_NEAR(group.alpha, 0.25f, 1e-3);
    EXPECT_EQ(box.Rotation(), 90);
    EXPECT_EQ(notes, "f");
}

TEST_F(TweenTest, APunchSwingsBothWaysAndComesHomeHoweverOftenItIsRestarted) {
    Tween::PunchScale(box, {0.5f, 0}, 1, 2, 1);
    for (int i = 0; i < 5; ++i) {
        Frames(4);
        // Each restart falls in the middle of a swing. If it took the scale of that moment as its
        // rest, the errors would add up and the box would not come back to exactly 1.
        tweens.Restart(box);
    }
    float least = 1, most = 1;
    for (int i = 0; i < 60; ++i) {
        Frames();
        least = std::min(least, box.Scale().x);
        most = std::max(most, box.Scale().x);
    }
    EXPECT_NEAR(most, 1.5f, 0.01f);
    EXPECT_LT(least, 0.9f);
    EXPECT_EQ(box.Scale(), Vec2(1, 1));
    EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(TweenTest, AJumpArcsThroughTheWorldWhateverTheParent) {
    box.SetScale(2);
    Object& icon = box.AddChild("icon");
    Tween::Jump(icon, {10, 4}, 3, 1).SetEase(Ease::Linear);
    Frames(30);
    // Half of (10, 4) is (5, 2), and the top of the arc adds the height of 3. The parent's scale
    // of 2 does not enter, as the target is in world units.
    EXPECT_TRUE(IsNear(icon.Position(), {5, 5}));
    Frames(30);
    EXPECT_TRUE(IsNear(icon.Position(), {10, 4}));
}

TEST_F(TweenTest, ASequenceRunsItsStepsInTurnAndStopsOnlyThoseUnderWay) {
    const Tween sequence = Tween::Sequence(box)
                               .AppendInterval(0.5f)
                               .Append(Slide().OnComplete(Note('a')))
                               .Join(Tween::LocalMoveY(box, 7, 0.5f))
                               .AppendCallback(Note('b'))
                               .Append(Tween::LocalMoveX(box, 0, 1).SetEase(Ease::Linear).OnStop(Note('c')))
                               .Append(Tween::Scale(box, 2, 1).OnStop(Note('x')))
                               .OnStop(Note('d'));
    // Steps belong to their sequence and are not counted as tweens of their own.
    EXPECT_EQ(tweens.Count(), 1);
    Frames(60);
    // The slide and the joined move start together at 0.5 seconds. At 1 second the slide is half
    // way and the shorter move is done.
    EXPECT_TRUE(IsNear(box.LocalPosition(), {30, 7}));
    Frames(40);
    // The slide ends at frame 90, then ten frames lead back from 60. The step back reads its start
    // when its turn comes; read at creation it would have been 0.
    EXPECT_NEAR(X(), 50, 1e-3);
    sequence.Stop();
    // The step under way stops before its sequence. The Scale step has not begun, so its 'x' is
    // missing.
    EXPECT_EQ(notes, "abcd");
}

TEST_F(TweenTest, ALoopingSequenceMissesNoCallbackInALongFrameAndMaySteerItself) {
    const Tween cycle = Tween::Sequence(box).AppendCallback(Note('('));
    cycle.AppendInterval(0.1f).AppendCallback(Note(')')).SetLoops(Tween::kEndless);
    engine->Step(0.25);
    // A pass lasts 0.1 seconds, so 0.25 seconds hold two whole passes and the opening of a third.
    EXPECT_EQ(std::exchange(notes, ""), "()()(");

    cycle.OnUpdate([cycle] { cycle.Restart(); });
    Frames(3);
    // The first frame only finishes its update and restarts. The opening callback then runs in
    // each of the two frames after it, not inside Restart.
    EXPECT_EQ(std::exchange(notes, ""), "((");
    cycle.Stop();

    const Tween held = Tween::Sequence(box);
    held.AppendCallback([held] { held.Pause(); }).AppendCallback(Note('p')).SetLoops(Tween::kEndless);
    Frames(3);
    // Both callbacks are due at the same moment, yet a pause in the first holds back the second.
    EXPECT_EQ(notes, "");
    held.Play();
    Frames(3);
    // Play resumes behind the callback that paused. The next pass runs into that callback again,
    // so there is one 'p' in three frames.
    EXPECT_EQ(notes, "p");
}

TEST_F(TweenTest, CompleteAllFromInsideAnActionEndsEachOnceAndSparesNewTweens) {
    Tween successor;
    Tween::Sequence(box)
        .AppendCallback([this] { tweens.CompleteAll(); })
        .AppendInterval(5)
        .AppendCallback(Note('a'))
        .OnComplete(Note('b'));
    Slide().SetDelay(3).OnComplete([&] { successor = Tween::Scale(box, 2, 1); }).OnStop(Note('c'));
    Tween::Rotate(box, 90, 1).SetLoops(Tween::kEndless).OnComplete(Note('x')).OnStop(Note('d'));
    Frames();
    // The sequence that makes the call runs its remaining callback and completes. The slide
    // completes even though its delay is not over. The endless rotation has no end to reach, so it
    // stops without its 'x'.
    EXPECT_EQ(notes, "abcd");
    EXPECT_EQ(X(), 60);
    EXPECT_EQ(box.Rotation(), 0);
    EXPECT_TRUE(successor.IsPlaying());
    // The tween started by a complete action during the pass is not completed along with the
    // others.
    EXPECT_EQ(tweens.Count(), 1);

    successor.OnUpdate([this] { tweens.CompleteAll(); }).OnComplete(Note('e'));
    Frames();
    // Completing a tween from its own update must not report it twice.
    EXPECT_EQ(notes, "abcde");
}

TEST_F(TweenTest, EndsSilentlyWhenItsOwnActionDestroysTheTargetOrLoadsAScene) {
    Object& doomed = Object::Create("doomed");
    Tween::Scale(doomed, 2, 1).OnUpdate([&doomed] { doomed.Destroy(); }).OnStop(Note('x'));
    // The step's target vanishes but the sequence's target is the box, so the step is dropped
    // without its stop action and the sequence goes on to 'a'.
    Tween::Sequence(box).Append(Tween::Rotate(doomed, 9, 0.1f).OnStop(Note('x'))).AppendCallback(Note('a'));
    Frames(10);
    EXPECT_EQ(tweens.Count(), 0);

    Current<Scenes>().Define("next", {.build = [this] { notes += 'b'; }});
    // The change of scene ends the slide, again without its stop action.
    Slide().OnUpdate([] { Current<Scenes>().Load("next"); }).OnStop(Note('x'));
    Frames(70);
    tweens.CompleteAll();
    EXPECT_EQ(notes, "ab");
}

TEST_F(TweenTest, AnyOfItsActionsMayDestroyItsTargetOrLoadAScene) {
    using Hook = void (*)(const Tween&, Tween::Action);
    // Lambdas without captures convert to plain function pointers, so one table can hold the way
    // each action is attached.
    const std::pair<const char*, Hook> hooks[] = {
        {"update", [](const Tween& tween, Tween::Action act) { tween.OnUpdate(std::move(act)); }},
        {"complete", [](const Tween& tween, Tween::Action act) { tween.OnComplete(std::move(act)); }},
        {"stop", [](const Tween& tween, Tween::Action act) { tween.OnStop(std::move(act)); }},
        {"callback", [](const Tween& tween, Tween::Action act) { tween.AppendCallback(std::move(act)); }},
    };
    Current<Scenes>().Define("next", {.build = [] { Object::Create("arrival"); }});
    for (const bool loads : {false, true}) {
        for (const auto& [name, hook] : hooks) {
            SCOPED_TRACE(std::string(name) + (loads ? ", loading" : ", destroying"));
            Handle<Object> doomed;
            // The target is a child and the action destroys its root, so it goes down together
            // with its parent. The handle turns false once that has happened, which is why the
            // action tests it before use.
            Build([&doomed] { doomed = Object::Create("holder").AddChild("doomed"); });
            const Tween tween = std::string_view(name) == "callback"
                                    ? Tween::Sequence(*doomed).Append(Tween::Scale(*doomed, 2, 0.2f))
                                    : Tween::Scale(*doomed, 2, 0.2f).SetLoops(2);
            hook(tween, [doomed, loads] {
                if (loads) Current<Scenes>().Load("next");
                if (!loads && doomed) doomed->Root().Destroy();
                // The engine's own pass over all tweens, as a change of scene makes it.
                Current<Tweens>().CompleteAll();
            });
            // A bystander on the same target: the pass made inside the action must end it, and its
            // stop action must be heard exactly once.
            Tween::Rotate(*doomed, 90, 1).OnStop(Note('s'));
            Frames(30);
            EXPECT_FALSE(doomed);
            EXPECT_EQ(tweens.Count(), 0);
            EXPECT_EQ(std::exchange(notes, ""), "s");
        }
    }
}

TEST_F(TweenTest, AFaultInAnActionOrASetterDoesNotKeepATweenFromEnding) {
    Tween::Number(box, 0, 1, 0, [](double) {
        throw std::runtime_error("setter");
    }).OnComplete([] {
          throw std::runtime_error("action");
      }).OnStop(Note('s'));
    Frames(2);
    // One fault from the setter and one from the complete action. Both are recorded, and the stop
    // action still runs.
    EXPECT_EQ(Current<Faults>().Take().size(), 2u);
    EXPECT_EQ(notes, "s");
}

TEST_F(TweenTest, AnAuthoredTweenAlwaysBeginsFromRestAlsoInACloneMadeInMidMotion) {
    box.SetScale(2);
    // Doubles the scale it finds, so a start in mid motion would show: at frame 30 the box is at
    // 3.5, and a clone starting from there would end at 7 and not at 4.
    const auto grow = [](Object& self) { return Tween::Scale(self, self.Scale() * 2.f, 1); };
    box.Add<AuthoredTween>("grow", grow, AuthoredTween::Plays::OnEnable);
    Frames(30);
    Object& clone = box.Clone(nullptr);
    AuthoredTween::Find(box, "grow")->Restart();
    EXPECT_EQ(box.Scale(), Vec2(2, 2));
    Frames(30);
    box.SetActive(false);
    // Deactivating puts the box back to rest, so the next enabling doubles 2 again.
    EXPECT_EQ(box.Scale(), Vec2(2, 2));
    box.SetActive(true);
    Frames(60);
    EXPECT_EQ(box.Scale(), Vec2(4, 4));
    EXPECT_EQ(clone.Scale(), Vec2(4, 4));
}

}  // namespace
}  // namespace brevanta
