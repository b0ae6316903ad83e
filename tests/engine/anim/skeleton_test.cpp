/*
 * Plays a small rig written as JSON and checks the resulting pose, the order of its signals and
 * the errors for a bad rig; a last test loads the game's own rigs. The fixture parses the rig and
 * hangs a Skeleton on an object, and its helpers look up a drawn part in the current pose. Time
 * passes only through Frames, so each expected position follows from the number of frames and the
 * keys above.
 */
#include "engine/anim/skeleton.h"

#include <filesystem>
#include <set>

#include "engine/base/assets.h"
#include "support/engine_test.h"

namespace brevanta {
namespace {

/// The drawing has a "back" and a "blade", and no "ghost".
constexpr const char* kRig = R"({
  "skins": {"1": "machines/sawmill_1", "2": "machines/sawmill_2"},
  "parents": {"blade": "ghost", "ghost": "back"},
  "animations": {
    "idle": {"duration": 1, "events": [[0, "begin"], [0.5, "cut"]], "parts": {
      "back": {"ease": "Linear", "move": [[0, 0, 0], [1, 60, 120]], "rotate": [[0, 0]], "alpha": [[0, 0.5]]},
      "ghost": {"move": [[0, 500, 500]]}}},
    "tip": {"duration": 0.5, "parts": {"back": {"rotate": [[0, 0], [0.5, 90]]}}}
  }
})";

class SkeletonTest : public EngineTest {
protected:
    // Sprite names end in '#' and the part's name, as in "sawmill_2#blade". A part without a
    // drawing, such as "ghost", is not in the pose, so asking for it throws and fails the test.
    Skeleton::PlacedPart Part(const std::string& name) {
        for (const Skeleton::PlacedPart& part : skeleton.Pose()) {
            if (part.sprite->name.ends_with('#' + name)) return part;
        }
        throw std::out_of_range(name);
    }
    Vec2 At(const std::string& name) { return Part(name).placement.origin; }

    Skeleton& skeleton =
        Object::Create("figure").Add<Skeleton>(std::make_shared<Rig>(Table::Parse(kRig, "test.json")));
};

TEST_F(SkeletonTest, PartsFollowTheirParentsAndAHigherTrackOverridesOnlyWhatItKeys) {
    const Vec2 back = At("back");
    const Vec2 arm = At("blade") - back;
    EXPECT_TRUE(IsNear(back + arm, Part("blade").sprite->pivot - LoadSprite("machines/sawmill_1")->pivot));

    skeleton.PlayOnce(1, "tip");
    skeleton.PlayLooping(0, "idle");
    Frames(105);
    // 105 frames are 1.75 seconds, so the looping "idle" is three quarters through its second
    // pass: 0.75 * (60, 120) = (45, 90). The rig counts y downwards, hence the minus.
    EXPECT_TRUE(IsNear(At("back"), back + Vec2{45, -90}));
    // "tip" finished long ago but holds its last key of 90 degrees, a clockwise quarter turn that
    // takes (x, y) to (y, -x). The blade gets this and the alpha of "back" through "ghost", whose
    // own move of 500 has no effect.
    EXPECT_TRUE(IsNear(At("blade") - At("back"), {arm.y, -arm.x}));
    EXPECT_EQ(Part("blade").alpha, 0.5f);

    skeleton.ClearTracks();
    EXPECT_TRUE(IsNear(At("blade"), back + arm));
    skeleton.SetSkin("2");
    EXPECT_EQ(Part("blade").sprite->name, "sawmill_2#blade");
    EXPECT_THROW(skeleton.SetSkin("9"), AssetError);
    // The refused skin leaves the earlier one in place.
    EXPECT_EQ(skeleton.Skin(), "2");
}

TEST_F(SkeletonTest, RaisesEventsInOrderAndItsActionsMayChangeTheTracks) {
    std::string heard;
    skeleton.signalled.Bind([&](std::string_view name) { heard += std::string(name) + ' '; });
    const auto backToIdle = [&](const char* what) {
        return [&, what](int track) {
            heard += what + std::to_string(track) + ' ';
            // Without this test, the end of track 0 would restart things too. Clearing track 1
            // from "completed" raises "ended", so this action is entered again while it is still
            // running.
            if (track != 1) return;
            skeleton.ClearTrack(1);
            skeleton.PlayLooping(0, "idle");
        };
    };
    skeleton.completed.Bind(backToIdle("completed"));
    skeleton.ended.Bind(backToIdle("ended"));

    skeleton.PlayOnce(1, "tip");
    // Replacing the first "tip" raises "ended1", whose action starts "idle" on track 0 before the
    // second "tip" begins.
    skeleton.PlayOnce(1, "tip");
    Frames(29);
    EXPECT_EQ(skeleton.AnimationOn(1), "tip");
    Frames(32);
    // At frame 30 "cut" on track 0 comes before the completion on track 1. Asking for "idle" again
    // there does not restart it, or "completed0" could not come at frame 60.
    EXPECT_EQ(heard, "ended1 begin cut completed1 ended1 completed0 begin ");
}

TEST_F(SkeletonTest, AMistakeInARigNamesItsFileAndKey) {
    // Each row holds the text to find in the rig, its replacement and the key that the error must
    // name. The first makes "ghost" and "blade" each other's parent; the fourth puts a key at 0.6
    // in an animation of 0.5 seconds.
    const std::string mistakes[][3] = {
        {R"("ghost": "back")", R"("ghost": "blade")", "parents.ghost"},
        {"Linear", "Straight", "idle.parts.back.ease"},
        {"alpha", "opacity", "idle.parts.back.opacity"},
        {"[0.5, 90]", "[0.6, 90]", "tip.parts.back.rotate[1]"},
        {R"("duration": 1)", R"("duration": 0)", "idle.duration"},
    };
    for (const auto& [right, wrong, key] : mistakes) {
        std::string text = kRig;
        text.replace(text.find(right), right.size(), wrong);
        try {
            Rig rig(Table::Parse(text, "test.json"));
            ADD_FAILURE() << wrong;
        } catch (const AssetError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("test.json") && message.find(key) != message.npos) << message;
        }
    }
}

TEST_F(SkeletonTest, EveryRigOfTheGameNamesOnlyDrawingsAndPartsThatExist) {
    const std::vector<std::string> files = Current<Assets>().List("rigs");
    // With no files the loop below would pass without checking anything.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        const auto rig = Rig::Load(std::filesystem::path(file).stem().string());
        // Gathers the parts over all skins of the rig, because a part needs to be drawn in only
        // one of them.
        std::set<std::string> drawn;
        for (const Rig::Skin& skin : rig->Skins()) {
            Skeleton(rig).SetSkin(skin.name);
            const SpriteRef drawing = LoadSprite(skin.spritePath);
            drawn.insert(drawing->parts.begin(), drawing->parts.end());
        }
        for (const Rig::Part& part : rig->Parts())
            EXPECT_TRUE(drawn.contains(part.name)) << file << ": " << part.name;
    }
}

}  // namespace
}  // namespace brevanta
