#pragma once

#include "game/online/analytics/AnalyticsReports.h"

namespace Quorval {

/// Translates the reports for one outside service.
class IAnalyticsProvider : public AnalyticsReports {
public:
    virtual void initialize() = 0;
    virtual void TutorialStep(const std::string& /*stepName*/, int /*stepIndex*/, int /*fps*/) {}
};

}  // namespace Quorval
