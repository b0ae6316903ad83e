#pragma once

#include <string>
#include <vector>

namespace brevanta {

/// Uses every shader once, unseen, over the first frames of a run. A driver compiles a shader when it is
/// first drawn with, which would otherwise hold up the frame in which a popup opens or a piece is picked up.
class Rehearsal {
public:
    Rehearsal();

    /// Draws with one more of them, if any is left, into the default framebuffer, which is then to be
    /// redrawn. The first call does nothing, so as not to delay the first frame.
    void Step();

private:
    /// A draw call: with a material, or else an ordinary one with so many textures.
    struct Act {
        int pictures = 0;
        bool hasLetters = false;
        std::string material;
    };

    static void Perform(const Act& act);

    std::vector<Act> acts_;
    bool hasBegun_ = false;
};

}  // namespace brevanta
