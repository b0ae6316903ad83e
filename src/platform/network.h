#pragma once

namespace brevanta {

/// Whether a network interface other than loopback is running. That is no promise that a server answers.
[[nodiscard]] bool IsNetworkReachable();

}  // namespace brevanta
