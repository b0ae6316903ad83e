/*
 * Checks what is decided before anything reaches the graphics card: where sprites and canvases
 * lie, in which order they are drawn and how many draw calls they take. Tests place images, labels
 * and sprites on a screen or before a camera, and DrawCalls tells how many batches the frame
 * needs. Pieces may share a batch if drawing order is kept where they overlap, and if their pages
 * and material properties fit into one call. Square makes a picture on a page of its own, so a
 * test can control how much sharing is possible.
 */
#include <gmock/gmock.h>

#include "engine/base/fault.h"
#include "engine/base/table.h"
#include "engine/gfx/atlas.h"
#include "engine/gfx/gl_context.h"
#include "engine/gfx/material.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/texture.h"
#include "support/drawing_test.h"

namespace brevanta {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Throws as soon as the driver is asked for, so a frame that is prepared without an error has not
// needed it.
class MissingContext : public GlContext {
public:
    void MakeCurrent() override { throw std::runtime_error("No OpenGL"); }
};

/// All that happens before the graphics driver is needed.
using DrawListTest = DrawingTest;

TEST_F(DrawListTest, AnAtlasTurnsItsIndexUpsideDown) {
    const Atlas atlas(
        Table::Parse(R"({"scale": 2, "pages": [{"file": "a.png", "size": [200, 100]}], "sprites": {
        "a": {"page": 0, "rect": [20, 10, 40, 60], "size": [50, 50], "offset": [5, 4], "pivot": [10, 45],
              "border": [1, 2, 3, 4]}}})",
                     "a.json"));
    const SpriteRef sprite = atlas.Find("a");
    // The index counts y from the top and a sprite from the bottom: 50 - 45 = 5.
    EXPECT_EQ(sprite->pivot, Vec2(10, 5));
    // The rect is in pixels at scale 2, so 40 x 60 becomes 20 x 30. Its top lies 4 below the
    // height of 50, at 46, and its bottom at 46 - 30 = 16.
    EXPECT_EQ(sprite->content, (Rect{{5, 16}, {25, 46}}));
    // Texture coordinates still count from the top of the page: 20 / 200 and 10 / 100.
    EXPECT_TRUE(IsNear(sprite->UvAt({5, 46}), {0.1f, 0.1f}));
    // Turning the sprite over swaps the second and fourth borders.
    EXPECT_EQ(sprite->border, Vec4(1, 4, 3, 2));
}

TEST_F(DrawListTest, WhatIsMissingIsNullOrAnError) {
    Atlases& atlases = Current<Atlases>();
    ASSERT_TRUE(atlases.FindResource("SpriteAtlas/kit"));
    EXPECT_EQ(atlases.FindResource("SpriteAtlas/kit")->Find("icon/coin"), LoadSprite("kit/icon/coin"));
    EXPECT_FALSE(atlases.FindResource("SpriteAtlas/none"));
    // The name alone is not enough; a resource is found by its whole path.
    EXPECT_FALSE(atlases.FindResource("kit"));
    for (const char* path : {"kit/none", "none/panel", "kit", "", "../kit/panel"}) {
        EXPECT_THROW(LoadSprite(path), AssetError) << path;
    }
}

TEST_F(DrawListTest, ACameraCanvasCoversItsViewportWhereverTheCameraGoes) {
    Canvas& canvas = Object::Create("Hud").Add<Canvas>(Canvas::Mode::Camera);
    camera.viewport = {{0.5f, 0}, {1, 0.5f}};
    camera.orthographicSize = 2;
    camera.Owner().SetPosition({7, -3});
    Frames();

    // The viewport is the right half and the lower half of a screen of 1920 x 1080.
    EXPECT_TRUE(IsNear(ScreenRect(canvas.Owner()).min, {960, 0}, 0.01f));
    EXPECT_TRUE(IsNear(ScreenRect(canvas.Owner()).max, {1920, 540}, 0.01f));
    // The middle of the viewport's top edge. The orthographic size is half the visible height, so
    // the top is at -3 + 2 = -1.
    EXPECT_TRUE(IsNear(camera.ScreenToWorld({1440, 540}), {7, -1}));
    EXPECT_TRUE(IsNear(camera.WorldToViewport({7, -3}), {0.5f, 0.5f}));
}

TEST_F(DrawListTest, CanvasesAreOrderedByModeThenSortOrderThenTree) {
    Canvas& raised = screen.AddChild("Raised").Add<Canvas>(Canvas::Mode::World, 1);
    Canvas& first = Object::Create("First").Add<Canvas>();
    first.Owner().SetSiblingIndex(0);
    Canvas& inWorld = Object::Create("World").Add<Canvas>(Canvas::Mode::World, 9);
    Canvas& off = Object::Create("Off").Add<Canvas>();
    off.Owner().AddChild("Below").Add<Canvas>();
    off.SetEnabled(false);

    // The world canvas comes first in spite of its order of 9, as the mode counts before the
    // order. The raised one lies inside the screen and is ordered there, after its parent,
    // whatever its own mode. A disabled canvas takes those below it along.
    EXPECT_THAT(Canvas::InDrawingOrder(),
                testing::ElementsAre(&inWorld, &first, screen.Get<Canvas>(), &raised));
}

TEST_F(DrawListTest, SpritesAndLabelsInTurnTakeFewDrawCallsAndNoPixels) {
    const SpriteRef coin = LoadSprite("kit/icon/coin");
    for (int i = 0; i < 400; ++i) {
        const Rect rect = Rect::Around({100 + i * 37 % 1700, 100 + i * 53 % 900}, {120, 120});
        Place(screen, rect).Add<Image>(coin);
        if (i % 8 == 0) Place(screen, rect).Add<Text>("12.5K", TextStyle{.outlineWidth = 3});
    }
    // Provided before the frame is prepared, so that any use of the driver on the way would throw.
    Run::Provide<GlContext>(std::make_unique<MissingContext>());

    EXPECT_THAT(DrawCalls(), testing::AllOf(testing::Ge(1), testing::Le(5)));
    EXPECT_FALSE(coin->texture->IsUploaded());
    // Capturing needs real pixels, which shows that the missing context is indeed the one in use.
    EXPECT_THAT([] { Current<Renderer>().Capture(); }, ThrowsMessage<std::runtime_error>("No OpenGL"));
}

TEST_F(DrawListTest, ABatchTakesOnAnotherPageOnlyWhereThatReadsFewPixels) {
    // Each square is a page of its own.
    for (int i = 0; i < 2; ++i)
        Place(screen, Rect::Around({480 + i * 960, 600}, {900, 900})).Add<Image>(Square(kRed));
    // Each covers 900 x 900 pixels, too many to read through a batch with several pages.
    EXPECT_EQ(DrawCalls(), 2);
    for (int i = 0; i < 16; ++i) {
        // Small squares in a row below the large ones, which begin at y = 150, so no overlap
        // forces an order.
        Place(screen, Rect::Around({100 + i * 100, 60}, {40, 40})).Add<Image>(Square(kBlue));
    }
    // Sixteen pages at eight to a call add two.
    EXPECT_EQ(DrawCalls(), 4) << "eight pages to a draw call";
}

TEST_F(DrawListTest, CardsThatEachShowAPageOfTheirOwnShareDrawCallsWhereTheyWouldTakeTooMany) {
    const SpriteRef badge = LoadSprite("kit/icon/coin");
    for (int i = 0; i < 60; ++i) {
        Object& card = Place(screen, Rect::Around({100 + i % 10 * 190, 100 + i / 10 * 170}, {180, 160}));
        card.Add<Image>(Square(kBlue));
        Place(card, {{0, 0}, {60, 60}}).Add<Image>(badge);
        Place(card, {{0, 120}, {180, 160}}).Add<Text>(std::to_string(i));
    }
    // Sixty large pages would take too many calls one by one. Sharing sets in to bring the number
    // down to the limit, and goes no further than that.
    EXPECT_EQ(DrawCalls(), DrawList::kMostDrawCalls);
}

TEST_F(DrawListTest, MaterialsOfOneShaderShareDrawCallsAcrossWhatLiesBetween) {
    const auto shader =
        std::make_shared<Shader>(Shader::Parse("sway",
                                               "#pragma property vec4 a\n#pragma property vec4 b\n#pragma "
                                               "property vec4 c\n#pragma property vec4 d"));
    const SpriteRef plant = Square(kGreen);
    const auto addPlants = [&] {
        for (int i = 0; i < 25; ++i) {
            // A material of its own for each plant, all of one shader. The plain plants added in
            // between lie in another row and so do not break up the batch.
            AddSprite(plant, {i * 0.5f - 6, 3}).material = std::make_shared<Material>(shader);
            AddSprite(plant, {i * 0.5f - 6, -3});
        }
    };
    addPlants();
    EXPECT_EQ(DrawCalls(), 2);
    addPlants();
    // Four vec4 properties for each material: 25 materials fit into one call and 50 need two,
    // while all plain plants still share the third.
    EXPECT_EQ(DrawCalls(), 3) << "one call has room for only so many properties";
}

TEST_F(DrawListTest, APieceComesAfterWhatItOverlapsAndNoLater) {
    const SpriteRef small = Square(kRed);
    const auto addImage = [this](const SpriteRef& sprite, const Rect& rect) {
        Place(screen, rect).Add<Image>(sprite);
    };
    addImage(small, {{0, 0}, {50, 50}});
    addImage(Square(kGreen), {{960, 0}, {1920, 1080}});
    // Lies on the green half, so it must be drawn after it and cannot join the first small square.
    addImage(small, {{1000, 500}, {1050, 550}});
    // Touches nothing drawn since the first small square, so it joins that batch, which makes the
    // 2 at the front of the expected list.
    addImage(small, {{0, 500}, {50, 550}});
    // Over everything, so that all that follows comes after it.
    addImage(Square(kBlue), {{0, 0}, {1920, 1080}});
    addImage(small, {{0, 900}, {50, 950}});

    ASSERT_EQ(DrawCalls(), 5);
    const DrawList& frame = Current<Renderer>().PreparedFrame();
    std::vector<std::size_t> quads;
    for (const Batch& batch : frame.BatchesOf(frame.Passes().back())) quads.push_back(batch.quads.size());
    EXPECT_THAT(quads, testing::ElementsAre(2, 1, 1, 1, 1));
}

TEST_F(DrawListTest, WhatCannotBeSeenCostsNoDrawCall) {
    AddSprite(Square(kRed), {11, 0});
    AddSprite(Square(kRed), {0, 0}).Owner().SetScale(0);
    AddSprite(Square(kRed), {0, 0}).Owner().layer = 3;
    camera.layers = 1;
    AddBox(screen, {{0, 0}, {50, 50}}, kClear);
    AddBox(screen, {{0, 0}, {50, 50}}, kRed).Owner().Add<Group>().alpha = 0;
    // The box starts at x = 60, beyond the clip that ends at 50.
    AddBox(Place(screen, {{0, 0}, {50, 50}}).Add<Clip>().Owner(), {{60, 0}, {90, 50}}, kRed);
    EXPECT_EQ(DrawCalls(), 0);
}

TEST_F(DrawListTest, AFaultInOneDrawableSparesTheFrame) {
    struct Faulty : Drawable {
        void Draw(Painter&) override { throw std::runtime_error("broken"); }
    };
    screen.Add<Faulty>();
    AddBox(screen, {{0, 0}, {50, 50}}, kRed);
    // The box that follows the faulty drawable is still drawn, and the fault is recorded once.
    EXPECT_EQ(DrawCalls(), 1);
    EXPECT_EQ(Current<Faults>().Take().size(), 1u);
}

TEST_F(DrawListTest, ACloneSharesItsMaterialUntilItAsksForItsOwn) {
    SpriteRenderer& original = AddSprite(nullptr, {0, 0});
    original.material = std::make_shared<Material>(
        std::make_shared<Shader>(Shader::Parse("a", "#pragma property float _Size 2")));
    // OwnMaterial gives the clone a material apart from the shared one, so the change to 3 leaves
    // the original at 2.
    Material& own = original.Owner().Clone(nullptr).Require<SpriteRenderer>().OwnMaterial();
    own.SetFloat("_Size", 3);

    EXPECT_EQ(original.material->GetFloat("_Size"), 2);
    // A name that the shader does not declare is an error and not a new property.
    EXPECT_THROW(own.SetFloat("_Sise", 1), std::invalid_argument);
}

TEST(ShaderTest, NamesTheLineOfABadDeclaration) {
    for (const std::string line :
         {"property vec3 a", "property float", "property float a 1 2", "property vec2 a x", "grid 0 1",
          "grid 2", "margin -1", "texture", "colour a"}) {
        EXPECT_THAT([&] { Shader::Parse("a.glsl", "\n#pragma " + line); },
                    ThrowsMessage<AssetError>(HasSubstr("a.glsl: line 2")))
            << line;
    }
}

}  // namespace
}  // namespace brevanta
