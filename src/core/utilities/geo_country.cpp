/*
 * Sends one request, waits for it frame by frame and stores the country code it brings back. The
 * callback runs once, after the reply is in.
 */
#include "core/utilities/geo_country.h"

#include "core/record/document.h"
#include "engine/base/log.h"
#include "platform/http_client.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace brevanta {
namespace {

constexpr std::string_view kCountryCodeKey = "CountryCode";

bool StoreCountry(const HttpReply& reply) try {
    if (!reply.error.empty()) return false;
    const auto geo = FromDocument<GeoData>(reply.body);
    if (geo.Status != "success") {
        Log::Error("Unsuccessful geo data request: {}", reply.body);
        return false;
    }
    Current<Preferences>().SetString(kCountryCodeKey, geo.CountryCode);
    return true;
} catch (const UnreadableDocument& error) {
    Log::Error("Could not get geo data: {}", error.what());
    return false;
}

}  // namespace

Routine GeoCountry::GetGeo(std::function<void(bool)> callback) {
    const auto reply = Current<HttpClient>().Send({Current<Settings>().geolocationAddress});
    while (!reply->isDone) co_yield NextFrame{};
    // StoreCountry runs first, and its success is enough, whatever the country. After a failure
    // the code stored earlier decides: "CN" gives false, another code or none gives true.
    callback(StoreCountry(*reply) || Current<Preferences>().GetString(kCountryCodeKey) != "CN");
}

}  // namespace brevanta
