/*
 * Samples a smooth curve into straight pieces once, at construction, in the object's own
 * coordinates. Length and position queries walk those pieces through the owner's current
 * transform, so moving or scaling the object needs no rebuilding. A cursor puts its own object at
 * the point that the spline finds for a distance.
 */
#include "engine/anim/spline.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/object.h"

namespace brevanta {
namespace {

constexpr int kPiecesBetweenPoints = 24;

/// The Catmull-Rom curve from `from` to `to`.
Vec2 CurvePoint(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t) {
    // The slope is `leaving` at t = 0 and `arriving` at t = 1. Each is half the way between a
    // point's two neighbours, so adjoining stretches meet without a kink.
    const Vec2 way = to - from;
    const Vec2 leaving = (to - before) / 2.f;
    const Vec2 arriving = (after - from) / 2.f;
    return from + t * way + t * (1 - t) * ((1 - t) * (leaving - way) - t * (arriving - way));
}

}  // namespace

Spline::Spline(std::vector<Vec2> localPoints) : points_(std::move(localPoints)) {
    if (points_.empty()) throw std::invalid_argument("A spline needs a point");
    // Clamping lets the first and last points stand in for their missing neighbours.
    const auto at = [this](int index) { return points_[std::clamp(index, 0, PointCount() - 1)]; };
    for (int i = 0; i + 1 < PointCount(); ++i) {
        // t = 1 is left out because the next stretch starts there; three points give 2 * 24 + 1 =
        // 49 entries.
        for (int piece = 0; piece < kPiecesBetweenPoints; ++piece) {
            const float t = static_cast<float>(piece) / kPiecesBetweenPoints;
            chain_.push_back(CurvePoint(at(i - 1), at(i), at(i + 1), at(i + 2), t));
        }
    }
    chain_.push_back(points_.back());
}

Vec2 Spline::WorldPoint(int index) const {
    return Owner().ToWorld().Point(LocalPoint(index));
}

float Spline::Length() const {
    const Affine& toWorld = Owner().ToWorld();
    float length = 0;
    for (std::size_t i = 1; i < chain_.size(); ++i) {
        length += glm::length(toWorld.Direction(chain_[i] - chain_[i - 1]));
    }
    return length;
}

Vec2 Spline::PositionAt(float distance) const {
    const Affine& toWorld = Owner().ToWorld();
    for (std::size_t i = 1; i < chain_.size(); ++i) {
        const Vec2 piece = toWorld.Direction(chain_[i] - chain_[i - 1]);
        const float length = glm::length(piece);
        // A negative distance stops at the first piece, where the clamp holds it at the start.
        if (distance < length) return toWorld.Point(chain_[i - 1]) + piece * Clamp01(distance / length);
        distance -= length;
    }
    return toWorld.Point(chain_.back());
}

void SplineCursor::SetDistance(float distance) {
    distance_ = distance;
    Owner().SetPosition(spline_->PositionAt(distance));
}

float SplineCursor::DistanceRatio() const {
    return Clamp01(distance_ / spline_->Length());
}

}  // namespace brevanta
