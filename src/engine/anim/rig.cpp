/*
 * Reads rigs from JSON tables and samples their animations into part poses. Load shares one rig
 * per name through Current<LoadedRigs>(), and the constructor reads skins, then parents, then
 * animations, adding parts as their names turn up. The data is checked while it is read, where
 * Fail throws, so that Apply can rely on ordered keys and valid part indexes without testing them
 * again.
 */
#include "engine/anim/rig.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "engine/base/run.h"

namespace brevanta {
namespace {

template <class Value>
using Keys = std::vector<RigAnimation::Key<Value>>;
using Row = std::vector<Table>;

struct LoadedRigs {
    std::map<std::string, std::shared_ptr<const Rig>, std::less<>> byName;
};

template <class Value>
void Sample(const Keys<Value>& keys, Ease ease, float time, Value& value) {
    // Without keys the value stays as it was, so an animation applied earlier to the same poses
    // shows through.
    if (keys.empty()) return;
    // The first key later than `time`. The key before it is at or before `time`, so the two times
    // differ and the division below cannot be by 0, even if keys share a time; of those, the last
    // one counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &RigAnimation::Key<Value>::time);
    if (next == keys.begin()) {
        value = next->value;
    } else if (next == keys.end()) {
        value = keys.back().value;
    } else {
        const auto& last = *std::prev(next);
        // The ease spans each pair of neighbouring keys, not the whole animation. With Linear,
        // keys of 0 at time 0 and 10 at time 2 give 2.5 at time 0.5.
        value = glm::mix(last.value, next->value, Eased(ease, (time - last.time) / (next->time - last.time)));
    }
}

/// Rows of `width` entries: a time, and what `read` makes into the value.
template <class Read>
auto ReadKeys(const Table& list, std::size_t width, float duration, Read read) {
    Keys<std::invoke_result_t<Read, const Row&>> keys;
    for (const Table& key : list.List()) {
        const Row row = key.List(width);
        const float time = row[0].Float();
        // Equal times are allowed and make a sudden jump.
        if (time < (keys.empty() ? 0 : keys.back().time) || time > duration) {
            key.Fail("expected times in order, from 0 to the duration");
        }
        keys.push_back({time, read(row)});
    }
    return keys;
}

Ease ReadEase(const Table& name) {
    const std::optional<Ease> ease = ParseEase(name.String());
    if (!ease) name.Fail("expected the name of an ease");
    return *ease;
}

RigAnimation::PartKeys ReadPartKeys(int part, const Table& entry, float duration) {
    const auto pair = [](const Row& row) { return Vec2{row[1].Float(), row[2].Float()}; };
    // The file has y down and degrees clockwise, so these two change the sign: a row of 0.5, 10,
    // 20 becomes a move of (10, -20) at time 0.5.
    const auto yDown = [](const Row& row) { return Vec2{row[1].Float(), -row[2].Float()}; };
    const auto number = [](const Row& row) { return row[1].Float(); };
    const auto clockwise = [](const Row& row) { return -row[1].Float(); };

    RigAnimation::PartKeys keys{part};
    // Goes through the names that the file has, rather than asking for the known ones, so that a
    // misspelt property is reported instead of ignored.
    for (const std::string& property : entry.Keys()) {
        const Table value = entry[property];
        if (property == "ease") {
            keys.ease = ReadEase(value);
        } else if (property == "move") {
            keys.move = ReadKeys(value, 3, duration, yDown);
        } else if (property == "scale") {
            keys.scale = ReadKeys(value, 3, duration, pair);
        } else if (property == "rotate") {
            keys.rotation = ReadKeys(value, 2, duration, clockwise);
        } else if (property == "alpha") {
            keys.alpha = ReadKeys(value, 2, duration, number);
        } else {
            value.Fail("expected ease, move, scale, rotate or alpha");
        }
    }
    return keys;
}

template <class Entry>
const Entry& Named(const std::vector<Entry>& entries, std::string_view name, const Table& file,
                   std::string_view key) {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    // `key` serves only the complaint, which is then tied to the list that was searched.
    if (found == entries.end()) file[key].Fail(fmt::format("there is no \"{}\"", name));
    return *found;
}

}  // namespace

void RigAnimation::Apply(float time, std::vector<PartPose>& poses) const {
    for (const PartKeys& keys : parts) {
        // In range because each index came from FindOrAddPart and the caller makes `poses` as long
        // as Parts().
        PartPose& pose = poses[keys.part];
        Sample(keys.move, keys.ease, time, pose.move);
        Sample(keys.scale, keys.ease, time, pose.scale);
        Sample(keys.rotation, keys.ease, time, pose.rotation);
        Sample(keys.alpha, keys.ease, time, pose.alpha);
    }
}

std::shared_ptr<const Rig> Rig::Load(std::string_view name) {
    // Adds an empty pointer for a new name. If reading throws, it stays empty and the next Load
    // tries again.
    auto& rig = Current<LoadedRigs>().byName[std::string(name)];
    if (!rig) rig = std::make_shared<Rig>(Table::Load(fmt::format("rigs/{}.json", name)));
    return rig;
}

Rig::Rig(const Table& file) : file_(file) {
    const Table skins = file["skins"];
    for (const std::string& name : skins.Keys()) skins_.push_back({name, skins[name].String()});
    if (skins_.empty()) skins.Fail("expected at least one skin");

    if (const auto parents = file.Find("parents")) ReadParents(*parents);

    const Table animations = file["animations"];
    for (const std::string& name : animations.Keys()) {
        animations_.push_back(ReadAnimation(name, animations[name]));
    }
}

int Rig::FindPart(std::string_view name) const {
    const auto found = std::ranges::find(parts_, name, &Part::name);
    return found == parts_.end() ? kNoPart : static_cast<int>(found - parts_.begin());
}

const Rig::Skin& Rig::SkinNamed(std::string_view name) const {
    return Named(skins_, name, file_, "skins");
}

// Skeleton keeps the address of what this returns, so `animations_` must not change once the rig
// is built. The same goes for `skins_`.
const RigAnimation& Rig::AnimationNamed(std::string_view name) const {
    return Named(animations_, name, file_, "animations");
}

int Rig::FindOrAddPart(const std::string& name) {
    // Parts are only ever appended, so indexes handed out earlier stay valid.
    if (FindPart(name) == kNoPart) parts_.push_back({name});
    return FindPart(name);
}

void Rig::ReadParents(const Table& parents) {
    for (const std::string& name : parents.Keys()) {
        const int child = FindOrAddPart(name);
        const int parent = FindOrAddPart(parents[name].String());
        // Climbs from the new parent before linking. If a already follows b, then making b follow
        // a climbs from a to b, meets the child and fails. As no loop is ever stored, the climb
        // ends.
        for (int above = parent; above != kNoPart; above = parts_[above].parent) {
            if (above == child) parents[name].Fail("the part would follow itself");
        }
        parts_[child].parent = parent;
    }
}

RigAnimation Rig::ReadAnimation(std::string name, const Table& entry) {
    RigAnimation animation{std::move(name), entry["duration"].Float()};
    // Skeleton subtracts the duration from a looping track until the time left is shorter, which
    // would never happen with 0.
    if (animation.duration <= 0) entry["duration"].Fail("expected more than 0");

    const Table parts = entry["parts"];
    for (const std::string& part : parts.Keys()) {
        // A part that `parents` did not mention is added here, without a parent.
        animation.parts.push_back(ReadPartKeys(FindOrAddPart(part), parts[part], animation.duration));
    }
    if (const auto events = entry.Find("events")) {
        // The order that ReadKeys insists on lets Skeleton step through the events with a mere
        // counter.
        animation.events =
            ReadKeys(*events, 2, animation.duration, [](const Row& row) { return row[1].String(); });
    }
    return animation;
}

}  // namespace brevanta
