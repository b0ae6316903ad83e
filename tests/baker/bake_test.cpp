/*
 * Bakes small SVG drawings from a temporary asset folder and checks the atlases, the reports and
 * the files that come out. A test writes its assets with Put, bakes, and reads the JSON
 * description and PNG pages back into an Atlas, where a colour is looked up either by its place in
 * the drawing or by its texel in the page. The output folder stays between the bakes of one test,
 * so their order matters wherever a test expects that little or nothing is redone. The contact
 * sheet is drawn straight from the assets.
 */
#include "baker/bake.h"

#include <map>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <png.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "baker/palette.h"
#include "baker/sheet.h"

namespace brevanta::baker {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Color kClear{0, 0, 0, 0};
constexpr Color kRed{255, 0, 0, 255};
constexpr Color kGreen{0, 255, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};

// The viewBox repeats the width and height, so one unit of the body is one pixel of the drawing.
// The attributes go on the root element.
std::string Svg(int width, int height, std::string_view body, std::string_view attributes = "") {
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}" {2}>{3}</svg>)",
        width, height, attributes, body);
}

std::string Flat(int width, int height, std::string_view color) {
    return Svg(width, height, fmt::format(R"(<rect width="100%" height="100%" fill="{}"/>)", color));
}

/// A baked atlas, read as the game reads it.
struct Atlas {
    explicit Atlas(const Path& file) : description(json::parse(ReadFile(file))) {
        for (const json& page : description["pages"]) {
            // libpng wants the version set and the rest zeroed before the read begins.
            png_image png{.version = PNG_IMAGE_VERSION};
            png_image_begin_read_from_file(&png, (file.parent_path() / page["file"].get<Path>()).c_str());
            Image& image = pages.emplace_back(png.width, png.height);
            // The begin call has filled in the size and the file's own pixel format, so the image
            // can be allocated before this and no other format is asked for. A row stride of 0
            // means rows without gaps.
            png_image_finish_read(&png, nullptr, image.texels.data(), 0, nullptr);
            EXPECT_EQ(page["size"], json({image.width, image.height}));
        }
    }

    const json& operator[](const std::string& sprite) const { return description["sprites"].at(sprite); }

    /// The texel at (x, y) from the corner of a sprite's rect, which may lie in its padding.
    Color Texel(const std::string& name, int x, int y) const {
        const json& sprite = (*this)[name];
        return pages.at(sprite["page"])
            .At(sprite["rect"][0].get<int>() + x, sprite["rect"][1].get<int>() + y);
    }

    /// What the game shows at a pixel of the drawing.
    Color Shown(const std::string& name, double x, double y) const {
        const json& sprite = (*this)[name];
        // A sprite's own scale goes before that of the atlas. The offset is in units of the
        // drawing, so it is taken off before scaling: with offset 9.5 and scale 2, x = 10 is texel
        // 1.
        const double scale = sprite.value("scale", description["scale"]);
        x = (x - sprite["offset"][0].get<double>()) * scale;
        y = (y - sprite["offset"][1].get<double>()) * scale;
        // Tested before the cast to int, which would turn -0.5 into texel 0.
        const bool inside = x >= 0 && y >= 0 && x < sprite["rect"][2] && y < sprite["rect"][3];
        return inside ? Texel(name, static_cast<int>(x), static_cast<int>(y)) : kClear;
    }

    json description;
    std::vector<Image> pages;
};

class BakeTest : public testing::Test {
protected:
    // The options name this font, so it counts as one baked file in each test that bakes.
    BakeTest() { Put("font.ttf", "glyphs"); }
    ~BakeTest() override { fs::remove_all(root); }

    void Put(const Path& file, std::string_view text) const { WriteFile(options.assets / file, text); }

    // Returns what this one bake has redone, which is empty if nothing had changed. An error in
    // the report fails the test but does not stop it.
    std::vector<std::string> Baked() const {
        const BakeReport report = Bake(options);
        EXPECT_THAT(report.errors, IsEmpty());
        return report.baked;
    }

    Atlas BakedAtlas() const {
        Baked();
        return Atlas(options.output / "atlases/a.json");
    }

    std::map<std::string, std::string> Outputs() const {
        std::map<std::string, std::string> files;
        for (const Path& file : ListFiles(options.output))
            files[file.lexically_relative(options.output)] = ReadFile(file);
        return files;
    }

    // The process id keeps test programs that run at the same time out of each other's folders.
    // Declared before `options`, whose paths are built from it.
    const Path root = fs::temp_directory_path() / fmt::format("brevanta-bake-test-{}", getpid());
    BakeOptions options{root / "assets", root / "out", root / "assets/font.ttf", "first"};
};

TEST_F(BakeTest, TrimsAndPremultipliesButLeavesBorderedSpritesWhole) {
    const std::string patch = R"(<rect x="10" y="20" width="8" height="4" fill="#f00" opacity=".5"/>)";
    Put("art/a/icons/spot.svg", Svg(40, 30, patch, R"(data-pivot="3 4.5")"));
    Put("art/a/panel.svg", Svg(40, 30, patch, R"(data-border="1 2 3 4")"));
    Put("art/a/blank.svg", Svg(40, 30, ""));
    Put("art/a/atlas.json", R"({"scale": 2})");
    const Atlas atlas = BakedAtlas();

    EXPECT_EQ(atlas["icons/spot"]["size"], json({40, 30}));
    EXPECT_EQ(atlas["icons/spot"]["pivot"], json({3, 4.5}));
    // Trimming leaves one clear texel around the patch. At scale 2 that is half a unit, so the
    // offset is 10 - 0.5 and 20 - 0.5, and the rect is 8 * 2 + 2 = 18 wide.
    EXPECT_EQ(atlas["icons/spot"]["offset"], json({9.5, 19.5}));
    EXPECT_EQ(atlas["icons/spot"]["rect"][2], 18);
    // Half of 255 is rounded to 128, in the red as well as in the alpha, because the colour is
    // premultiplied.
    EXPECT_EQ(atlas.Shown("icons/spot", 10, 20), (Color{128, 0, 0, 128}));
    EXPECT_EQ(atlas.Shown("icons/spot", 9.5, 20), kClear);

    // Without data-pivot the pivot is the middle of the 40 x 30 drawing.
    EXPECT_EQ(atlas["panel"]["pivot"], json({20, 15}));
    EXPECT_EQ(atlas["panel"]["border"], json({1, 2, 3, 4}));
    EXPECT_EQ(atlas["panel"]["offset"], json({0, 0}));
    EXPECT_EQ(atlas["panel"]["rect"][2], 80);
    // An empty drawing still has an entry in the atlas; without one the lookup would throw.
    EXPECT_EQ(atlas.Shown("blank", 0, 0), kClear);
}

TEST_F(BakeTest, CutsPartsThatMayBorrowFromEachOtherAndKeepsTheWholeApart) {
    // The blade is nothing but a copy of the table's block, moved 20 to the right. It has to be
    // drawn although the part that holds the block is left out, and the block itself must not show
    // at (5, 5).
    Put("art/a/saw.svg", Svg(40, 20, R"(<title>Saw</title>
        <g data-part="table" data-pivot="1 2"><rect id="block" width="10" height="10" fill="#f00"/></g>
        <g data-part="blade" data-pivot="25 5"><use href="#block" x="20"/></g>)"));
    const Atlas atlas = BakedAtlas();

    EXPECT_EQ(atlas["saw"]["parts"], json({"table", "blade"}));
    EXPECT_EQ(atlas["saw#blade"]["pivot"], json({25, 5}));
    EXPECT_EQ(atlas["saw#blade"]["size"], json({40, 20}));
    EXPECT_EQ(atlas.Shown("saw#blade", 25, 5), kRed);
    EXPECT_EQ(atlas.Shown("saw#blade", 5, 5), kClear);
    EXPECT_EQ(atlas.Shown("saw", 5, 5), kRed);
    EXPECT_EQ(atlas["saw#blade"]["page"], atlas["saw#table"]["page"]);
    // The parts share a page, and the whole drawing lies on another.
    EXPECT_NE(atlas["saw#blade"]["page"], atlas["saw"]["page"]);
}

TEST_F(BakeTest, DrawingsThatMatchAPatternGetAScaleOrAPageOfTheirOwn) {
    for (const char* name : {"icon/coin", "panel", "house_1", "house_2"}) {
        Put(fmt::format("art/a/{}.svg", name), Flat(20, 20, "#f00"));
    }
    Put("art/a/atlas.json", R"({"scales": {"icon/*": 2}, "apart": ["house_*"]})");
    const Atlas atlas = BakedAtlas();

    EXPECT_EQ(atlas["icon/coin"]["rect"][2], 40);
    EXPECT_EQ(atlas["panel"]["rect"][2], 20);
    // At scale 2 the point 19.5 is texel 39, the last of 40, and 20 is texel 40, just outside.
    EXPECT_EQ(atlas.Shown("icon/coin", 19.5, 19.5), kRed);
    EXPECT_EQ(atlas.Shown("icon/coin", 20, 20), kClear);
    EXPECT_EQ(atlas["icon/coin"]["page"], atlas["panel"]["page"]);
    // One page for the coin and the panel together, and one for each house.
    EXPECT_EQ(atlas.pages.size(), 3u);

    Put("art/a/atlas.json", R"({"apart": ["huose_*"]})");
    // A pattern without a match is an error, so a misspelt name does not pass unnoticed.
    EXPECT_THAT(Bake(options).errors, ElementsAre(HasSubstr("apart: no drawing matches")));
}

TEST_F(BakeTest, DerivesSpritesWithTheLayersTheyAskFor) {
    Put("art/_maps/meadow.svg", Svg(20, 10, R"(<rect width="20" height="10" fill="#0f0"/>
        <g data-layer="fair"><rect width="10" height="10" fill="#f00"/></g>
        <g data-layer="pond"><rect x="10" width="10" height="10" fill="#00f"/></g>)"));
    Put("art/a/atlas.json", R"({"sprites": {"map": {"source": "_maps/meadow.svg", "layers": ["fair"]}}})");
    const Atlas atlas = BakedAtlas();

    EXPECT_EQ(atlas.Shown("map", 5, 5), kRed);
    // The pond was not asked for, so the ground beneath it shows.
    EXPECT_EQ(atlas.Shown("map", 15, 5), kGreen);
    // The folder with the underscore serves as a source and gets no atlas of its own.
    EXPECT_FALSE(Outputs().contains("atlases/_maps.json"));
}

TEST_F(BakeTest, BakesAThemedDrawingOnceInEachPalette) {
    Put("art/a/wall.svg", Flat(4, 4, "#0f0"));
    // Four bands, each 10 wide: wood, lit wood, shaded wood and fabric. The lit class sits on a
    // group and the shade on a stroke, so a palette has to reach inherited fills and strokes as
    // well as plain fills.
    Put("art/a/sofa.svg", Svg(40, 10, R"(<style>.wood, .wood-lit { fill: #888 } .fabric { fill: #0f0 }</style>
        <rect class="wood" width="10" height="10"/>
        <g class="outlined wood-lit"><rect x="10" width="10" height="10"/></g>
        <path class="wood-shade-line" d="M20 5h10" stroke="#888" stroke-width="10"/>
        <rect class="fabric" x="30" width="10" height="10"/>)"));
    Put("art/a/atlas.json", R"({"palettes": {
        "_red": {"wood": "#ff0000"},
        "_blue": {"wood": {"base": "#0000ff", "shade": "#00ff00"}, "fabric": "#ff0000"}}})");
    const Atlas atlas = BakedAtlas();
    const auto surfaces = [&](const std::string& name) {
        return std::vector{atlas.Shown(name, 5, 5), atlas.Shown(name, 15, 5), atlas.Shown(name, 25, 5),
                           atlas.Shown(name, 35, 5)};
    };

    // A palette that gives wood as a single colour has its lit and shade tones derived from it.
    // The blue one names its shade, so only the lit tone is derived. Fabric is missing from the
    // red palette and keeps the green of the drawing.
    EXPECT_THAT(surfaces("sofa_red"), ElementsAre(kRed, LitTone(kRed), ShadeTone(kRed), kGreen));
    EXPECT_THAT(surfaces("sofa_blue"), ElementsAre(kBlue, LitTone(kBlue), kGreen, kRed));
    EXPECT_EQ(atlas.Shown("wall", 1, 1), kGreen);
    // Two sofas and one wall: a drawing without themed classes is baked once, and no sofa remains
    // under its plain name.
    EXPECT_EQ(atlas.description["sprites"].size(), 3);
}

TEST_F(BakeTest, FillsTightPagesOnWhichNoSpriteBleedsIntoAnother) {
    constexpr int kCount = 30;
    const auto width = [](int i) { return 301 + 13 * i; };
    const auto height = [](int i) { return 555 - 11 * i; };
    for (int i = 0; i < kCount; ++i) {
        // Each drawing has a red of its own, so a texel taken from a neighbour gives itself away.
        Put(fmt::format("art/a/{}.svg", i), Flat(width(i), height(i), fmt::format("rgb({}, 0, 0)", i)));
    }
    Put("art/a/wide.svg", Flat(3000, 20, "#00f"));
    const Atlas atlas = BakedAtlas();

    double drawn = 0, paged = 0;
    for (int i = 0; i < kCount; ++i) {
        const std::string name = std::to_string(i);
        // From -4 to width + 3 takes in four texels of padding on either side, which must repeat
        // the colour of the edge.
        for (const int x : {-4, 0, width(i) + 3}) {
            for (const int y : {-4, 0, height(i) + 3}) {
                EXPECT_EQ(atlas.Texel(name, x, y), (Color{static_cast<std::uint8_t>(i), 0, 0, 255})) << name;
            }
        }
        const Image& page = atlas.pages.at(atlas[name]["page"]);
        // Checked for the pages of the numbered drawings; the wide one, at 3000, could not keep to
        // this limit.
        EXPECT_LE(std::max(page.width, page.height), 2048);
        drawn += width(i) * height(i);
    }
    for (const Image& page : atlas.pages) paged += page.width * page.height;
    // The page of the wide drawing counts as paged but its texels are not counted as drawn, so the
    // numbered ones have to make up for it.
    EXPECT_GT(drawn / paged, 0.7);
    EXPECT_EQ(atlas.Shown("wide", 2999, 19), kBlue);

    const auto first = Outputs();
    fs::remove_all(options.output);
    Baked();
    // Baking from nothing must give the same bytes again. Comparing inside EXPECT_TRUE keeps whole
    // PNG files out of a failure message.
    EXPECT_TRUE(Outputs() == first);
}

TEST_F(BakeTest, RedoesOnlyWhatChangedAndClearsAwayWhatIsGone) {
    Put("art/_shared/map.svg", Flat(4, 4, "#f00"));
    Put("art/a/atlas.json", R"({"sprites": {"map": {"source": "_shared/map.svg"}}})");
    Put("art/b/dot.svg", Flat(4, 4, "#f00"));
    Put("art/b/wide.svg", Flat(3000, 4, "#f00"));
    Put("data/rooms/hall.json", "{}");
    // Two atlases, the font and the data file.
    EXPECT_EQ(Baked().size(), 4);
    EXPECT_THAT(Baked(), IsEmpty());

    Put("art/_shared/map.svg", Flat(4, 4, "#0f0"));
    // The drawing lies outside art/a, but atlas a names it as a source and so has to follow its
    // changes.
    EXPECT_THAT(Baked(), ElementsAre("atlases/a.json"));
    // Atlas b has a second page because of its wide drawing. Losing one page is enough to redo the
    // atlas, though its sources are unchanged.
    fs::remove(options.output / "atlases/b.1.png");
    EXPECT_THAT(Baked(), ElementsAre("atlases/b.json"));
    options.bakerStamp = "second";
    // A new stamp redoes everything, with no asset changed.
    EXPECT_EQ(Baked().size(), 4);
    EXPECT_EQ(Outputs().at("data/rooms/hall.json"), "{}");

    for (const char* gone : {"art/a", "art/b/wide.svg", "data"}) fs::remove_all(options.assets / gone);
    Baked();
    using testing::Key;
    // With the wide drawing gone, b is back to one page, and b.1.png must go as well. The map is
    // sorted by path, so the order is fixed.
    EXPECT_THAT(Outputs(), ElementsAre(Key("atlases/b.0.png"), Key("atlases/b.json"), Key("fonts/font.ttf")));
}

TEST_F(BakeTest, NamesTheFileAndPlaceOfAMistakeUntilItIsMended) {
    const struct {
        std::string file, text, complaint;
    } mistakes[] = {
        {"art/a/x.svg", Svg(9, 9, "\n<g>\n"), "x.svg:3: "},
        {"art/a/x.svg", R"(<svg width="9" height="9" viewBox="0 0 18 18"/>)",
         "x.svg:1: the root needs a viewBox"},
        {"art/a/x.svg", Svg(9, 9, "", R"(data-pivot="1 2 3")"), "x.svg:1: data-pivot must be 2"},
        {"art/a/x.svg", Svg(9, 9, "", R"(data-border="5 0 5 0")"), "x.svg:1: data-border does not fit"},
        {"art/a/x.svg", Svg(9, 9, "\n<text/>"), "x.svg:2: a drawing may not use <text>"},
        {"art/a/x.svg", Svg(9, 9, "\n<rect fill='url(#sky)'/>"), "x.svg:2: nothing has the id \"sky\""},
        {"art/a/x.svg", Svg(9, 9, "<g data-part='a'/>\n<rect/>"), "x.svg:2: <rect> belongs to no part"},
        {"art/a/x.svg", Svg(90000, 9, ""), "x.svg: more than"},
        {"art/a/atlas.json", "{\n\n,}", "atlas.json:3: "},
        {"art/a/atlas.json", R"({"scael": 2})", "atlas.json: scael: unknown key"},
        {"art/a/atlas.json", R"({"palettes": {"_a": {"wood": "oak"}}})",
         "palettes._a.wood: must be a colour"},
        {"art/a/atlas.json", R"({"sprites": {"s": {"source": "no.svg"}}})", "sprites.s.source: there is no"},
        {"art/a/atlas.json", R"({"sprites": {"s": {"source": "a/good.svg", "layers": ["fair"]}}})",
         "sprites.s.layers: good.svg has no layer \"fair\""},
        {"audio/effects/tap.sound", "nonsense", "tap.sound:1"},
    };
    // Gives the atlas one sound drawing throughout, and is the source in which the layer "fair" is
    // looked for.
    Put("art/a/good.svg", Flat(4, 4, "#f00"));
    for (const auto& [file, text, complaint] : mistakes) {
        Put(file, text);
        // The second run must complain again: a failed bake may not be remembered as done.
        for (int run = 0; run < 2; ++run)
            EXPECT_THAT(Bake(options).errors, ElementsAre(HasSubstr(complaint)));
        fs::remove(options.assets / file);
        // Expects no errors, so a mistake leaves nothing behind for the next case.
        Baked();
    }
}

TEST_F(BakeTest, DrawsASheetOfTheMatchingSpritesShrunkToTheirCells) {
    Put("art/a/saw.svg", Flat(400, 400, "#f00"));
    Put("art/a/loom.svg", Flat(400, 400, "#0f0"));
    SheetOptions sheet{.assets = options.assets, .patterns = {"a/s*"}, .cell = 50, .background = kBlue};
    const Image picture = DrawContactSheet(sheet);
    // The pattern takes the saw and not the loom. The 400 x 400 drawing fills its cell of 50 x 50
    // exactly, with no edge blended into the background.
    EXPECT_EQ(std::ranges::count(picture.texels, kRed), 50 * 50);
    EXPECT_EQ(std::ranges::count(picture.texels, kGreen), 0);

    sheet.patterns = {"a/kiln*"};
    EXPECT_THROW(DrawContactSheet(sheet), SourceError);
}

}  // namespace
}  // namespace brevanta::baker
