#pragma once

#include <string>

namespace brevanta {

/// Hands an address to the system's browser, with no shell in between. A failure is logged.
void OpenInBrowser(const std::string& address);

}  // namespace brevanta
