#pragma once

#include <memory>
#include <unordered_map>

#include "engine/gfx/painter.h"

namespace brevanta {

class GlyphPage;

/// The characters that have been drawn so far, each as one distance field that serves every size and outline.
/// A field is only given its place here; it is worked out when its page is drawn.
class GlyphAtlas {
public:
    /// The character with its origin at `origin` and its ink reaching `growth` pixels further all round, or
    /// as far as the field goes, which is a third of the size.
    FieldShape ShapeOf(char32_t code, Vec2 origin, float size, float growth);

private:
    struct Place {
        std::shared_ptr<GlyphPage> page;
        /// Where the glyph's origin lies, in texels.
        Vec2 origin;
        /// Around its ink, in ems.
        Rect box;
    };

    const Place& PlaceOf(char32_t code);

    /// By the font's glyph index.
    std::unordered_map<unsigned, Place> places_;
    std::shared_ptr<GlyphPage> openPage_;
};

}  // namespace brevanta
