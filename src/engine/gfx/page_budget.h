#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace brevanta {

class AtlasPage;
class DrawList;

/// Bounds the memory of the atlas pages that the graphics driver holds, by giving up those that have gone
/// unseen for longest. What a frame needs stays, however much it is.
class PageBudget {
public:
    explicit PageBudget(std::size_t bytes = 56 << 20);

    /// Call it before the frame is drawn.
    void MakeRoomFor(const DrawList& frame);

private:
    std::size_t bytes_;
    /// The one that was drawn last comes last.
    std::vector<std::shared_ptr<AtlasPage>> pages_;
};

}  // namespace brevanta
