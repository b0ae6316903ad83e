#pragma once

#include <algorithm>
#include <string_view>

#include "engine/scene/object.h"
#include "platform/build_info.h"

namespace brevanta {

/// Hides its object unless the build is numbered like 1.2.3.4.
class DebugOnly : public Component {
public:
    explicit DebugOnly(std::string_view version = GameVersion())
        : isDebugVersion_(std::ranges::count(version, '.') >= 3) {}

private:
    void OnCreate() override {
        if (!isDebugVersion_) Owner().SetActive(false);
    }

    bool isDebugVersion_;
};

}  // namespace brevanta
