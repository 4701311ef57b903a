#pragma once

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/scene/Module.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

using AnalyticsValue = std::variant<int, float, bool, std::string>;
/// In the order in which they are sent.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

/// A service that takes named events and keeps properties for each user.
class IEventTrackingClient {
public:
    virtual ~IEventTrackingClient() = default;

    struct Options {
        bool logging = false;
        bool sessionEvents = false;
    };

    virtual void Initialize(const std::string& apiKey, Options options) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& properties = {}) = 0;
    virtual void LogRevenue(const std::string& productId, int count, float price) = 0;
    virtual void AddUserProperty(const std::string& name, int amount) = 0;
    virtual void SetUserProperty(const std::string& name, const AnalyticsValue& value) = 0;
    virtual void SetUserPropertyOnce(const std::string& name, const std::string& value) = 0;
    virtual void AppendUserProperty(const std::string& name, const std::vector<std::string>& values) = 0;
};

/// A service that ties installs and purchases to the campaigns that brought them.
class IAttributionClient {
public:
    virtual ~IAttributionClient() = default;

    virtual void Initialize(const std::string& developerKey, const std::string& applicationId) = 0;
    virtual void TrackEvent(const std::string& name, const AnalyticsParameters& values) = 0;
};

/// A service that takes named events and a profile of the user.
class IAppMetricsClient {
public:
    virtual ~IAppMetricsClient() = default;

    using Attributes = std::vector<std::pair<std::string, std::variant<double, bool>>>;

    virtual void SetUserProfileId(const std::string& id) = 0;
    virtual void ReportEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    virtual void ReportUserProfile(const Attributes& attributes) = 0;
};

/// The clients that the providers share. Those that ship only write to the game's log: nothing leaves the machine.
class AnalyticsClients : public Module {
public:
    AnalyticsClients();

    std::shared_ptr<IEventTrackingClient> eventTracking;
    std::shared_ptr<IAttributionClient> attribution;
    std::shared_ptr<IAppMetricsClient> appMetrics;
};

}  // namespace Quorval
