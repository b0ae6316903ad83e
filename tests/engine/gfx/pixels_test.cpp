/*
 * Builds small scenes, has the renderer draw them and compares single pixels of the captured
 * picture with expected colours. Spots count y from the bottom while bitmaps count it from the
 * top, so the shared helper turns y around before it looks. The numbers rest on a screen of 1920
 * by 1080 pixels, with 100 pixels to a world unit and the world's origin at (960, 540). The tests
 * about atlas pages compare whole captures instead, and ask textures whether they are uploaded.
 */
#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include "engine/gfx/atlas.h"
#include "engine/gfx/line_renderer.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh_renderer.h"
#include "engine/gfx/page_budget.h"
#include "engine/gfx/render_target.h"
#include "engine/gfx/shader.h"
#include "engine/gfx/texture.h"
#include "support/drawing_test.h"

namespace brevanta {
namespace {

/// What really comes out of the graphics driver.
class PixelsTest : public DrawingTest {
protected:
    /// Counted from the lower left.
    struct Spot {
        int x;
        int y;
        Color color;
    };

    // The difference is taken as a vector of four parts, so alpha weighs as much as a colour
    // channel. Its length must stay below 0.03, about 7 steps of 255. In a picture 1080 high, y =
    // 0 is read from row 1079.
    static void ExpectSpots(const Bitmap& picture, const std::vector<Spot>& spots) {
        for (const auto& [x, y, expected] : spots) {
            const Color c = picture.At(x, picture.Height() - 1 - y);
            EXPECT_LT(
                glm::length(Vec4{c.r - expected.r, c.g - expected.g, c.b - expected.b, c.a - expected.a}),
                0.03f)
                << fmt::format("at {}, {} there is {:.2} {:.2} {:.2} {:.2}", x, y, c.r, c.g, c.b, c.a);
        }
    }

    // Captures once for the whole list, so after a change to the scene it has to be called again.
    static void ExpectSpots(const std::vector<Spot>& spots) {
        ExpectSpots(Current<Renderer>().Capture(), spots);
    }

    /// Red in its top left quarter, and otherwise blue.
    static SpriteRef Flag() {
        // In a bitmap (0, 0) is the top left, unlike in a Spot. Enlarged, the flag is one world
        // unit wide and its red part 50 by 50 pixels.
        Bitmap flag(2, 2, kBlue);
        flag.Set(0, 0, kRed);
        return MakeSprite(flag.Resized(100, 100));
    }

    // The name given here is the one that a compile error must mention in a test below.
    static std::shared_ptr<Material> MaterialOf(std::string_view code) {
        return std::make_shared<Material>(std::make_shared<Shader>(Shader::Parse("test.glsl", code)));
    }
};

TEST_F(PixelsTest, DrawsBySortingOrderThenDepthWithTheOverlayOnTop) {
    camera.background = kWhite;
    AddBox(screen, {{940, 500}, {950, 510}}, kBlack.WithAlpha(0.5f));
    AddSprite(Square(kRed), {0, 0}).sortingOrder = 1;
    AddSprite(Square(kGreen), {0.4f, 0}).Owner().SetDepth(-1);
    AddSprite(Square(kBlue), {0.8f, 0});
    AddSprite(Flag(), {-3, 0}).flipX = true;

    // The squares are 100 pixels wide and centred at x = 960, 1000 and 1040. All three cover x =
    // 1000, where the sorting order puts red on top although green is nearer; at 1030 green beats
    // blue by its depth of -1. The half black box darkens the red at (945, 505), so the overlay
    // lies above any sorting order. The flag is centred at x = 660, and flipping moves its red
    // quarter to the right.
    ExpectSpots({{1000, 540, kRed},
                 {1030, 540, kGreen},
                 {1070, 540, kBlue},
                 {1100, 540, kWhite},
                 {945, 505, {0.5f, 0, 0, 1}},
                 {685, 565, kRed},
                 {635, 565, kBlue},
                 {685, 515, kBlue}});
}

TEST_F(PixelsTest, BatchingNeverChangesWhatIsOnTop) {
    std::vector<SpriteRef> sprites;
    // More kinds than a draw call has room for.
    constexpr int kKinds = 11;
    for (int i = 0; i < kKinds; ++i) sprites.push_back(Square({i / 10.f, 1 - i / 10.f, 0, 1}));
    std::vector<Spot> spots;
    for (int i = 0; i < 180; ++i) {
        // Scatters the kinds so that neighbours mostly differ: i = 5 gives 25 % 13 = 12, then 12 %
        // 11 = 1.
        const int kind = i * i % 13 % kKinds;
        // Thirty to a row, 60 pixels apart but 100 wide, so each image overlaps the next one to
        // the right and the row above.
        const Vec2 corner(i % 30 * 60, i / 30 * 60);
        Place(screen, {corner, corner + 100.f}).Add<Image>(sprites[kind]);
        // A point 20 pixels into an image is also covered by its left and lower neighbours, which
        // were added earlier, and by no later one. The spot therefore shows this image's colour
        // only if joining batches has kept the order.
        spots.push_back({i % 30 * 60 + 20, i / 30 * 60 + 20, {kind / 10.f, 1 - kind / 10.f, 0, 1}});
    }
    ExpectSpots(spots);
    EXPECT_EQ(DrawCalls(), DrawList::kMostDrawCalls) << "so that batches have been joined";
}

TEST_F(PixelsTest, ClipsFadesFillsAndSlices) {
    Object& window = Place(screen, {{100, 100}, {200, 200}}).Add<Clip>().Owner();
    window.Add<Group>().alpha = 0.5f;
    // Given relative to the window's lower left corner, so this clip begins at x = 150. Together
    // the two clips leave x from 150 to 200 and y from 100 to 200.
    Object& inner = Place(window, {{50, -100}, {300, 300}}).Add<Clip>().Owner();
    // Large enough to cover that whole area even when turned, so the edges which the spots find
    // come from the clips.
    AddBox(inner, {{-200, -200}, {400, 400}}, kGreen).Owner().SetRotation(30);

    Image& dial = Place(screen, {{300, 100}, {400, 200}}).Add<Image>(Flag());
    dial.fill = Image::Fill::Radial;
    // The missing eighth lies just left of the top. From the centre (350, 150), the spot 10 to the
    // left and 40 up is empty, while the one 40 to the left and 10 up is filled.
    dial.SetFillAmount(0.875f);

    Sprite framed = *Flag();
    // The border is wider than the 50 red pixels at the left and top, so the red corner keeps its
    // size while the bar is stretched to 1000 by 300. It ends at x = 550 and y = 350, between the
    // spots 545 and 555, and 355 and 345.
    framed.border = {60, 10, 10, 60};
    Image& bar = Place(screen, {{500, 100}, {1500, 400}}).Add<Image>(std::make_shared<Sprite>(framed));
    bar.fill = Image::Fill::Horizontal;
    // Half of the width from 500 to 1500 ends at x = 1000.
    bar.SetFillAmount(0.5f);

    ExpectSpots({{175, 150, {0, 0.5f, 0, 1}},
                 {145, 150, kBlack},
                 {205, 150, kBlack},
                 {175, 205, kBlack},
                 {375, 175, kBlue},
                 {310, 160, kRed},
                 {340, 190, kBlack},
                 {545, 355, kRed},
                 {555, 355, kBlue},
                 {545, 345, kBlue},
                 {995, 110, kBlue},
                 {1005, 110, kBlack}});
}

TEST_F(PixelsTest, AShaderMovesGrowsAndColoursEachSpriteByItsOwnProperties) {
    // The margin lets the shader paint 10 pixels beyond the sprite: the flag begins at x = 910, so
    // 905 shows the rim and 895 the background. A lift of 0.5 moves the second flag from y = 490
    // to 540, which leaves 520 empty.
    const auto material = MaterialOf(R"(
        #pragma property float _Lift
        #pragma property vec4 _Rim 1 1 1 1
        #pragma margin 10
        #ifdef VERTEX
        vec2 Displace() { return world + vec2(0, _Lift); }
        #else
        vec4 Shade() { return SpriteAt(local).a > 0.0 ? SpriteAt(local) : _Rim; }
        #endif
    )");
    const SpriteRef flag = Flag();
    AddSprite(flag, {0, 0}).material = material;
    SpriteRenderer& lifted = AddSprite(flag, {3, 0});
    lifted.material = material;
    // Values set here must not reach the first sprite, which shares the material and has to keep
    // its white rim and its place. Different values must still fit into the one draw call expected
    // below.
    lifted.OwnMaterial().SetFloat("_Lift", 0.5f);
    lifted.OwnMaterial().SetColor("_Rim", kGreen);

    ExpectSpots({{935, 565, kRed},
                 {905, 540, kWhite},
                 {895, 540, kBlack},
                 {1235, 615, kRed},
                 {1260, 645, kGreen},
                 {1260, 520, kBlack}});
    EXPECT_EQ(Current<Renderer>().DrawCalls(), 1);
}

TEST_F(PixelsTest, AShaderReadsATextureAtItsOffsetOrSaysWhyItDoesNotCompile) {
    Image& mask = AddBox(screen, {{0, 0}, {400, 400}}, kWhite);
    mask.material = MaterialOf(R"(
        #pragma texture _Mask
        #ifdef FRAGMENT
        vec4 Shade() { return _Mask(local + _MaskOffset); }
        #endif
    )");
    // With no texture set yet, the mask has to read as white.
    ExpectSpots({{300, 300, kWhite}});
    mask.material->SetTexture("_Mask", Flag());
    // The offset is added to a position that runs from 0 to 1 across the box. At x = 300 that is
    // 0.75 - 0.4 = 0.35, in the flag's left half; at x = 100 it is -0.15, outside the texture.
    mask.material->SetTextureOffset("_Mask", {-0.4f, 0});
    ExpectSpots({{300, 300, kRed}, {300, 100, kBlue}, {100, 300, kBlack}});

    // Making the material must not throw, because the error is expected from the capture, when the
    // shader is first needed.
    mask.material = MaterialOf("nonsense");
    EXPECT_THAT([] { Current<Renderer>().Capture(); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("test.glsl does not compile")));
}

TEST_F(PixelsTest, DrawsLinesAndMeshes) {
    LineRenderer& line = Object::Create("Range").Add<LineRenderer>();
    // The points are world positions, so moving the owner must not move the line.
    line.Owner().SetPosition({5, 5});
    // The repeated point makes a piece of no length, which must not spoil the rest.
    line.points = {{-3, -3}, {3, -3}, {3, -3}, {3, 3}, {-3, 3}};
    // Closes the square with its left side, the one that the spot at (660, 540) looks at.
    line.loop = true;
    line.width = 0.2f;
    line.color = kWhite.WithAlpha(0.5f);

    MeshRenderer& quad = Object::Create("Quad").Add<MeshRenderer>();
    // Both triangles run clockwise as seen on the screen.
    quad.mesh = std::make_shared<Mesh>(
        Mesh{{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {0, 2, 1, 2, 3, 1}});
    quad.material = std::make_shared<Material>();
    quad.material->SetTexture(Material::kMainTexture, Flag());

    constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
    // The line is 20 pixels wide, so its corner at (1260, 840) reaches from 1250 to 1270. The spot
    // at 1267 shows that the outer corner is filled, and the one at 1253 that the two sides are
    // not blended twice there, which would give 0.75 instead of 0.5.
    ExpectSpots({{660, 540, kGrey},
                 {1267, 847, kGrey},
                 {1253, 833, kGrey},
                 {1275, 540, kBlack},
                 {910, 590, kRed},
                 {1010, 490, kBlue}});
}

TEST_F(PixelsTest, ACameraDrawsIntoATargetThatCanBeReadAndShown) {
    // Far outside the main camera's view, so the flag can reach the screen only by way of the
    // target.
    AddSprite(Flag(), {50, 0});
    Camera& second = Object::Create("Second").Add<Camera>();
    second.Owner().SetPosition({50, 0});
    // Half the height of the view: one unit fills the 40 pixels, and the flag covers x from 20 to
    // 60 of the target's 80. Shown ten times as large, it covers 200 to 600.
    second.orthographicSize = 0.5f;
    second.target = std::make_shared<RenderTarget>(80, 40);

    Place(screen, {{0, 0}, {800, 400}}).Add<Image>(second.target->AsSprite());
    ExpectSpots({{300, 300, kRed}, {300, 100, kBlue}, {100, 300, kBlack}});

    // The picture read must show the place set after the camera was turned off. Half a unit to the
    // right shifts the flag 20 pixels left, to 0 up to 40.
    second.SetEnabled(false);
    second.Owner().SetPosition({50.5f, 0});
    ExpectSpots(second.target->Read(), {{10, 30, kRed}, {30, 30, kBlue}, {60, 30, kClear}});
}

TEST_F(PixelsTest, AWindowOfAnotherShapeGetsDarkPlumBars) {
    const Color plum = Color::Hex(0x3b2440);
    camera.background = kGreen;
    // Reaches beyond the screen's lower left, where the bars must still cover it.
    AddBox(screen, {{-500, -500}, {960, 540}}, kRed);
    Current<Renderer>().Prepare();
    // At a width of 320 the picture is 180 high, which leaves (400 - 180) / 2 = 110 rows for each
    // bar. The red box's corner (960, 540) is divided by 6 and lands at (160, 200).
    Current<Renderer>().Present(320, 400);

    Bitmap window(320, 400);
    glReadPixels(0, 0, 320, 400, GL_RGBA, GL_UNSIGNED_BYTE, window.Bytes());
    // OpenGL hands over the bottom row first, while ExpectSpots expects a bitmap that starts at
    // the top.
    window.FlipVertically();
    ExpectSpots(window, {{0, 109, plum},
                         {0, 110, kRed},
                         {159, 199, kRed},
                         {160, 200, kGreen},
                         {319, 289, kGreen},
                         {319, 290, plum}});
}

TEST_F(PixelsTest, APageIsFreedWhenNoSpriteOfItIsHeldAndComesBack) {
    Atlases& atlases = Current<Atlases>();
    Image& image = Place(screen, {{0, 0}, {100, 100}}).Add<Image>("kit/icon/coin");
    // Holds the texture but no sprite, so the test can still ask about the page without keeping it
    // in use.
    const std::shared_ptr<Texture> page = image.sprite->texture;
    const Bitmap before = Current<Renderer>().Capture();
    atlases.ReleaseUnused();
    EXPECT_TRUE(page->IsUploaded());

    image.sprite = nullptr;
    atlases.ReleaseUnused();
    EXPECT_FALSE(page->IsUploaded());

    atlases.Prefetch("kit");
    atlases.AllowPrefetching();
    image.sprite = LoadSprite("kit/icon/coin");
    EXPECT_TRUE(Current<Renderer>().Capture() == before);
}

TEST_F(PixelsTest, PagesBeyondTheBudgetGoLongestUnseenFirstButNeverWhileShown) {
    // Room for two rooms' walls, but not for three, and not for one background.
    brevanta::Run::Provide(std::make_unique<PageBudget>(16 << 20));
    Image& image = Place(screen, {{0, 0}, {400, 200}}).Add<Image>();
    // There is just one image, so showing a sprite takes the previous one off the screen. The
    // capture is what makes a page count as seen.
    const auto show = [&image](const char* sprite) {
        image.sprite = LoadSprite(sprite);
        return Current<Renderer>().Capture();
    };
    // Loads the sprite without drawing it, so that asking does not bring a page back.
    const auto isHeld = [](const char* sprite) { return LoadSprite(sprite)->texture->IsUploaded(); };

    show("Walls1/walls");
    const Bitmap second = show("Walls2/walls");
    // Makes the second walls the longest unseen, so they have to go when the third arrive.
    show("Walls1/walls");
    show("Walls3/walls");
    EXPECT_TRUE(isHeld("Walls1/walls"));
    EXPECT_FALSE(isHeld("Walls2/walls"));

    // Larger than the whole budget, yet kept because it is on the screen; everything else has to
    // go.
    show("background1/background");
    EXPECT_TRUE(isHeld("background1/background"));
    EXPECT_FALSE(isHeld("Walls1/walls") || isHeld("Walls3/walls"));
    EXPECT_TRUE(show("Walls2/walls") == second);
}

TEST_F(PixelsTest, ALetterIsCentredSharpAndOutlinedAtAnyScale) {
    Text& text = screen.AddChild("Letter").Add<Text>("I", TextStyle{.size = 40, .outlineWidth = 4});
    text.color = kGreen;
    text.outlineColor = kRed;
    // At this scale the size is 200, so the capital is 140 tall and ends 70 pixels from the
    // middle, and its outline adds 4 * 5 = 20. The lower offsets are one larger because a pixel is
    // named by its lower edge: rows 607 and 472 both have their centres 67.5 from the middle.
    text.Owner().SetScale(5);

    // A capital is 0.7 of the size tall.
    ExpectSpots({{960, 540 + 67, kGreen},
                 {960, 540 + 72, kRed},
                 {960, 540 + 87, kRed},
                 {960, 540 + 92, kBlack},
                 {960, 540 - 68, kGreen},
                 {960, 540 - 73, kRed},
                 {960, 540 - 88, kRed},
                 {960, 540 - 93, kBlack}});
}

}  // namespace
}  // namespace brevanta
