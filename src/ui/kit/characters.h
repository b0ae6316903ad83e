#pragma once

#include "engine/anim/skeleton.h"
#include "ui/kit/basics.h"

namespace brevanta::kit {

/// "max" or "lily", about 600 high, standing on `place` and looping "idle", "talk", "cheer" or "point".
inline Skeleton& Character(Object& parent, std::string_view rig, std::string_view animation,
                           const Place& place) {
    return Box(parent, std::string(rig), place).Add<Skeleton>(rig, animation);
}

}  // namespace brevanta::kit
