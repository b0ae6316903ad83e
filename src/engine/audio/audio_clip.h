#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace brevanta {

/// A sound among the assets. Its samples are read only by an output that has a device to play them on.
struct AudioClip {
    /// That of its source, "button".
    std::string name;
    std::string file;
    double seconds = 0;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

/// Throws `AssetError` when there is no such sound.
AudioClipRef LoadAudioClip(std::string_view name);

}  // namespace brevanta
