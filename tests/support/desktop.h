#pragma once

#include <optional>
#include <string>

#include "support/process.h"

namespace brevanta {

/// A display that nobody sees, with a window manager. From then on this process, and those that it starts,
/// open their windows there. Throws when it does not come up.
class Desktop {
public:
    /// As "1280x1024".
    explicit Desktop(const std::string& size);

private:
    TemporaryFolder home_;
    Process display_;
    std::optional<Process> manager_;
};

}  // namespace brevanta
