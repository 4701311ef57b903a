/*
 * Starts the attribution client with the configured key and application id, then sends it one
 * event for each reported purchase.
 */
#include "game/online/analytics/providers/AttributionProvider.h"

#include <fmt/format.h>

#include "game/framework/settings/ApplicationSettings.h"
#include "game/online/OnlineSettings.h"

namespace Quorval {

void AttributionProvider::initialize() {
    Use<AnalyticsClients>().attribution->Initialize(OnlineSettings::Instance().attributionDeveloperKey,
                                                    ApplicationSettings::Instance().androidBoudle);
}

// The count is not sent. The cost goes as text, so 4.99 becomes "4.99", and it must already be in
// US dollars because the currency is fixed.
void AttributionProvider::Revenue(const std::string& productId, int /*count*/, float cost) {
    Use<AnalyticsClients>().attribution->TrackEvent("purchase", {{"content_id", productId},
                                                                 {"content_type", "hard_inapp"},
                                                                 {"revenue", fmt::to_string(cost)},
                                                                 {"currency", "USD"}});
}

}  // namespace Quorval
