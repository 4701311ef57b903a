/*
 * Declares a provider that handles only start-up and revenue, leaving other reports to the base
 * class.
 */
#pragma once

#include "game/framework/core/DIBehaviour.h"
#include "game/online/analytics/IAnalyticsProvider.h"
#include "game/online/analytics/providers/AnalyticsClients.h"

namespace Quorval {

/// Reports purchases to the install-attribution service.
class AttributionProvider : public DIBehaviour, public IAnalyticsProvider {
public:
    void initialize() override;
    void Revenue(const std::string& productId, int count, float cost) override;
};

}  // namespace Quorval
