/*
 * Reads the settings in OnStart, so they and the attribution service must be provided before that.
 */
#include "core/analytics/my_appflyer.h"

#include "platform/analytics.h"
#include "platform/settings.h"

namespace brevanta {

void MyAppflyer::OnStart() {
    const Settings& settings = Current<Settings>();
    Current<Attribution>().Start(settings.attributionKey, settings.packageId);
}

}  // namespace brevanta
