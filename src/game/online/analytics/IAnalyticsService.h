#pragma once

#include "game/online/analytics/AnalyticsReports.h"

namespace Quorval {

/// Where the game reports what the player does. No report fails, and no caller depends on anyone listening.
class IAnalyticsService : public AnalyticsReports {
public:
    virtual void TutorialStep(const std::string& stepName, int stepIndex) = 0;
};

}  // namespace Quorval
