#pragma once

#include <functional>
#include <string>

#include "core/record/fields.h"
#include "engine/scene/component.h"

namespace brevanta {

/// What the geolocation service answers.
struct GeoData {
    std::string Status;
    std::string Country;
    std::string CountryCode;
    std::string IpAddress;

    BREVANTA_RECORD(GeoData, Status, Country, CountryCode, IpAddress);
};

/// Asks the geolocation service of the settings which country the player is in, and remembers the answer.
class GeoCountry : public Component {
public:
    /// The callback gets false only when the look-up fails and the country last found was China.
    Routine GetGeo(std::function<void(bool)> callback);
};

}  // namespace brevanta
