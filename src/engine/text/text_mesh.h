#pragma once

#include <optional>
#include <vector>

#include "engine/gfx/painter.h"
#include "engine/text/text_layout.h"

namespace brevanta {

/// The shapes that show a layout. They do not depend on the text's colours or on its place on the screen.
class TextMesh {
public:
    TextMesh(const TextLayout& layout, float outlineWidth);

    /// All the outlines first, so that none covers a neighbour. The opacity of `color` holds for the outlines
    /// and the tags' colours too.
    void Draw(Painter& painter, Color color, Color outlineColor) const;

private:
    struct Fill {
        FieldShape shape;
        std::optional<Color> color;
    };

    std::vector<FieldShape> outlines_;
    std::vector<Fill> fills_;
    Rect bounds_;
};

}  // namespace brevanta
