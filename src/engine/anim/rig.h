#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/base/math.h"
#include "engine/base/table.h"

namespace brevanta {

/// How a part differs from the drawing, in the engine's directions: y up, degrees counter-clockwise.
struct PartPose {
    Vec2 move{0, 0};
    Vec2 scale{1, 1};
    float rotation = 0;
    float alpha = 1;
};

/// One named animation of a rig.
struct RigAnimation {
    template <class Value>
    struct Key {
        float time;
        Value value;
    };
    struct PartKeys {
        /// An index into the rig's parts.
        int part;
        Ease ease = Ease::InOutSine;
        std::vector<Key<Vec2>> move;
        std::vector<Key<Vec2>> scale;
        std::vector<Key<float>> rotation;
        std::vector<Key<float>> alpha;
    };

    /// Sets only what it has keys for. `poses` has an entry for each of the rig's parts.
    void Apply(float time, std::vector<PartPose>& poses) const;

    std::string name;
    float duration;
    std::vector<PartKeys> parts;
    std::vector<Key<std::string>> events;
};

/// A file of assets/rigs: which drawings it moves, how their parts hang together, and its animations.
class Rig {
public:
    static constexpr int kNoPart = -1;

    struct Skin {
        std::string name;
        std::string spritePath;
    };
    struct Part {
        std::string name;
        int parent = kNoPart;
    };

    /// The run's rig "rigs/<name>.json", read the first time that it is asked for. Throws `AssetError`.
    static std::shared_ptr<const Rig> Load(std::string_view name);

    explicit Rig(const Table& file);

    /// At least one, in the file's order.
    [[nodiscard]] const std::vector<Skin>& Skins() const { return skins_; }
    /// The parts that the file names. A drawing may have others, which stand still.
    [[nodiscard]] const std::vector<Part>& Parts() const { return parts_; }
    [[nodiscard]] int FindPart(std::string_view name) const;

    // These throw `AssetError` for a name that the rig lacks.
    [[nodiscard]] const Skin& SkinNamed(std::string_view name) const;
    [[nodiscard]] const RigAnimation& AnimationNamed(std::string_view name) const;

private:
    int FindOrAddPart(const std::string& name);
    void ReadParents(const Table& parents);
    RigAnimation ReadAnimation(std::string name, const Table& entry);

    /// Kept so that a later complaint can name the file.
    Table file_;
    std::vector<Skin> skins_;
    std::vector<Part> parts_;
    std::vector<RigAnimation> animations_;
};

}  // namespace brevanta
