#pragma once

namespace brevanta {

/// The notification banner, on an overlay of its own that lies above everything and lasts for the run.
void AddNotificationBanner();

}  // namespace brevanta
