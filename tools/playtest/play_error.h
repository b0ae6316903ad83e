#pragma once

#include <stdexcept>

namespace brevanta::playtest {

/// Something could not be played, or the game had a fault while it was. The message is one line that says
/// why.
class PlayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace brevanta::playtest
