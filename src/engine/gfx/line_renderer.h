#pragma once

#include <vector>

#include "engine/gfx/drawable.h"

namespace brevanta {

/// A line of even width and plain colour through a list of points.
class LineRenderer : public Drawable {
public:
    void Draw(Painter& painter) override;

    std::vector<Vec2> points;
    /// In the units of the points.
    float width = 0.05f;
    /// Joins the last point to the first.
    bool loop = false;
    /// The points are the world's; otherwise they are in the object's coordinates.
    bool useWorldSpace = true;
};

}  // namespace brevanta
