#pragma once

#include <string_view>

#include "engine/base/event.h"

namespace brevanta {

enum class AdFormat { Interstitial, Rewarded };

/// One slot of the advertisement service, which holds one advertisement at a time. No event is raised from
/// within a call: they all come in later frames.
class AdUnit {
public:
    virtual ~AdUnit() = default;

    /// Ends in `loaded` or `loadFailed`.
    virtual void Load() = 0;
    [[nodiscard]] virtual bool IsReady() const = 0;
    /// Ends in `displayFailed`, or in `displayed` and later `hidden`. The unit must then be loaded again.
    virtual void Show() = 0;

    Event<> loaded;
    /// With the service's error code.
    Event<int> loadFailed;
    Event<> displayed;
    Event<int> displayFailed;
    Event<> clicked;
    /// A rewarded video has been watched to its end. A service may say so more than once.
    Event<> rewardReceived;
    Event<> hidden;
};

/// The advertisement mediation service.
class AdService {
public:
    virtual ~AdService() = default;

    /// Raises `initialized` later, or never when the service cannot be reached.
    virtual void Initialize(std::string_view key) = 0;
    /// The unit that has this id in the publisher's account. It lasts as long as the service.
    [[nodiscard]] virtual AdUnit& Unit(AdFormat format, std::string_view unitId) = 0;

    Event<> initialized;
};

}  // namespace brevanta
