/*
 * Reads the typeface into memory and answers for its glyphs, kerning and outlines, all in ems.
 * FreeType supplies metrics and outlines and stb_truetype the kerning, both from the same bytes in
 * State. GlyphOf and Kerning work a value out once and keep it, while Outline traces the glyph
 * anew at each call, with a Pen that FreeType's callbacks move.
 */
#include "engine/text/font.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>

#include <fmt/core.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <stb_truetype.h>

#include "engine/base/assets.h"
#include "engine/base/run.h"

namespace brevanta {
namespace {

constexpr const char* kFile = "fonts/Quicksand-Bold.ttf";
constexpr char32_t kFallback = '?';
/// How far a straight piece may stray from its curve, in ems.
constexpr float kFlatness = 0.0007f;

// GlyphOf gives these no width and no ink instead of a question mark. The tab falls under this
// too, so GlyphOf exempts it.
bool IsUnseen(char32_t code) {
    const bool isJoinerOrSelector = (code >= 0x200b && code <= 0x200f) || (code >= 0xfe00 && code <= 0xfe0f);
    return code < ' ' || isJoinerOrSelector;
}

/// Follows an outline as FreeType traces it.
struct Pen {
    static Pen& Of(void* pen) { return *static_cast<Pen*>(pen); }

    [[nodiscard]] Vec2 InEms(const FT_Vector* point) const { return Vec2(point->x, point->y) * emsPerUnit; }

    int LineTo(Vec2 end) {
        // Pieces without length are dropped, as the distance field divides by a segment's squared
        // length.
        if (end != at) segments.push_back({at, end});
        at = end;
        return 0;
    }

    int CurveTo(Vec2 first, Vec2 second, Vec2 end) {
        const Vec2 start = at;
        // How far the control points are from an even, straight spacing. Cut into n pieces, the
        // cubic strays at most 0.75 * bend / n² from them, so a bend of 0.07 needs 9 pieces. With
        // a bend of 0 the loop does not run and a single line is left.
        const float bend =
            std::max(glm::length(start - 2.f * first + second), glm::length(first - 2.f * second + end));
        const int steps = static_cast<int>(std::ceil(std::sqrt(0.75f * bend / kFlatness)));
        for (int i = 1; i < steps; ++i) {
            const float t = static_cast<float>(i) / steps;
            const float s = 1 - t;
            LineTo(s * s * s * start + 3 * s * t * (s * first + t * second) + t * t * t * end);
        }
        // The end is used as given, not computed, so that rounding cannot open the outline.
        return LineTo(end);
    }

    float emsPerUnit;
    Vec2 at;
    std::vector<Font::Segment> segments;
};

// Each callback returns 0 to go on; any other value would make FreeType stop. Shift and delta stay
// 0, so points arrive in font units.
constexpr FT_Outline_Funcs kTracing{
    .move_to =
        [](const FT_Vector* to, void* user) {
            Pen::Of(user).at = Pen::Of(user).InEms(to);
            return 0;
        },
    .line_to = [](const FT_Vector* to, void* user) { return Pen::Of(user).LineTo(Pen::Of(user).InEms(to)); },
    .conic_to =
        [](const FT_Vector* control, const FT_Vector* to, void* user) {
            Pen& pen = Pen::Of(user);
            const Vec2 pull = pen.InEms(control);
            const Vec2 end = pen.InEms(to);
            // A quadratic curve is the same as a cubic whose control points lie two thirds of the
            // way from each end to the single one.
            return pen.CurveTo(glm::mix(pen.at, pull, 2 / 3.f), glm::mix(end, pull, 2 / 3.f), end);
        },
    .cubic_to =
        [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
            Pen& pen = Pen::Of(user);
            return pen.CurveTo(pen.InEms(first), pen.InEms(second), pen.InEms(to));
        },
};

}  // namespace

struct Font::State {
    // This also frees the face. The body runs before the members go, so the file's bytes are still
    // there for it.
    ~State() { FT_Done_FreeType(library); }

    FT_GlyphSlot Load(unsigned index) const {
        // Unscaled, so all measures are in font units. The slot belongs to the face and is
        // overwritten by the next load, so its contents must be used before that.
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0) ThrowDamaged();
        return face->glyph;
    }

    [[noreturn]] static void ThrowDamaged() {
        throw AssetError(fmt::format("The asset {} is damaged", kFile));
    }

    // Neither FreeType nor stb_truetype copies these bytes, so they must stay unchanged for as
    // long as the face is used.
    std::string file = Current<Assets>().Read(kFile);
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    float emsPerUnit = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
    /// The font keeps its kerning in an OpenType table, which FreeType does not read.
    stbtt_fontinfo kerningReader{};
    std::unordered_map<std::uint64_t, float> kernings;
};

Font::Font() : state_(std::make_unique<State>()) {
    const auto* bytes = reinterpret_cast<const FT_Byte*>(state_->file.data());
    if (FT_Init_FreeType(&state_->library) != 0 ||
        FT_New_Memory_Face(state_->library, bytes, std::ssize(state_->file), 0, &state_->face) != 0 ||
        !stbtt_InitFont(&state_->kerningReader, bytes, 0)) {
        State::ThrowDamaged();
    }
    state_->emsPerUnit = 1.f / state_->face->units_per_EM;
}

Font::~Font() = default;

const Font::Glyph& Font::GlyphOf(char32_t code) {
    const auto [entry, isNew] = state_->glyphs.try_emplace(code);
    Glyph& glyph = entry->second;
    // An unseen character keeps the default glyph, with index 0, no advance and an empty box.
    if (!isNew || (IsUnseen(code) && code != '\t')) return glyph;

    // A tab is measured as a space. Index 0 means that the font lacks the character.
    glyph.index = FT_Get_Char_Index(state_->face, code == '\t' ? ' ' : code);
    if (glyph.index == 0) glyph.index = FT_Get_Char_Index(state_->face, kFallback);
    const FT_Glyph_Metrics& metrics = state_->Load(glyph.index)->metrics;
    // The vertical bearing is the top of the ink above the baseline, so the height comes off to
    // reach the bottom: a bearing of 700 and a height of 710 give -10.
    const Vec2 corner(metrics.horiBearingX, metrics.horiBearingY - metrics.height);
    glyph.advance = static_cast<float>(metrics.horiAdvance) * state_->emsPerUnit;
    glyph.box = {corner * state_->emsPerUnit,
                 (corner + Vec2(metrics.width, metrics.height)) * state_->emsPerUnit};
    return glyph;
}

float Font::Kerning(const Glyph& left, const Glyph& right) {
    // Both indices fit side by side in the key, and their order counts: "AV" and "VA" are
    // different pairs.
    const auto [entry, isNew] = state_->kernings.try_emplace(std::uint64_t{left.index} << 32 | right.index);
    if (isNew) {
        entry->second =
            stbtt_GetGlyphKernAdvance(&state_->kerningReader, left.index, right.index) * state_->emsPerUnit;
    }
    return entry->second;
}

std::vector<Font::Segment> Font::Outline(const Glyph& glyph) {
    Pen pen{state_->emsPerUnit};
    FT_Outline_Decompose(&state_->Load(glyph.index)->outline, &kTracing, &pen);
    return std::move(pen.segments);
}

}  // namespace brevanta
