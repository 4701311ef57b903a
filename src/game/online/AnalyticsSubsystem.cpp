/*
 * Adds the analytics service when the subsystem is created.
 */
#include "game/online/AnalyticsSubsystem.h"

#include "game/online/analytics/AnalyticsService.h"

namespace Quorval {

void AnalyticsSubsystem::OnCreate() {
    addService<AnalyticsService>();
}

}  // namespace Quorval
