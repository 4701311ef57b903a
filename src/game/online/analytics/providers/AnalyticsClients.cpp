/*
 * Supplies clients that turn each analytics call into one line of the game's log. Providers reach
 * them only through the three interfaces held by AnalyticsClients, so the classes themselves stay
 * local to this file. Events, parameters and profiles all pass through the Spell overloads to
 * become text. The clients keep no state between calls.
 */
#include "game/online/analytics/providers/AnalyticsClients.h"

#include "engine/core/Log.h"

namespace Quorval {
namespace {

// Has to stand before the overload for pairs, which calls it. These variants hold only standard
// types, so argument-dependent lookup would search std and not find a version declared later.
template <class... Types>
std::string Spell(const std::variant<Types...>& value) {
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

/// " key=value key=value"
template <class Value>
std::string Spell(const std::vector<std::pair<std::string, Value>>& pairs) {
    // A level of 3 and a payer flag of true give " level=3 payer=true". Each pair brings its own
    // leading space, which is why the log formats put none before this text; an empty list adds
    // nothing.
    std::string text;
    for (const auto& [key, value] : pairs) text += fmt::format(" {}={}", key, Spell(value));
    return text;
}

class LoggedEventTracking : public IEventTrackingClient {
    void Initialize(const std::string&, Options options) override {
        // Of the two options only sessionEvents has an effect here.
        if (options.sessionEvents) LogEvent("session_start", {});
    }
    void LogEvent(const std::string& name, const AnalyticsParameters& properties) override {
        Log::Info("Tracking: {}{}", name, Spell(properties));
    }
    void LogRevenue(const std::string& productId, int count, float price) override {
        Log::Info("Tracking: revenue {} x{} at {}", productId, count, price);
    }
    // Writes the increment, not a total, because no running value is kept.
    void AddUserProperty(const std::string& name, int amount) override {
        Log::Info("Tracking: {} += {}", name, amount);
    }
    void SetUserProperty(const std::string& name, const AnalyticsValue& value) override {
        Log::Info("Tracking: {} = {}", name, Spell(value));
    }
    // The condition is only spelled out in the line; earlier values are not remembered, so each
    // call is logged.
    void SetUserPropertyOnce(const std::string& name, const std::string& value) override {
        Log::Info("Tracking: {} = {} unless set", name, value);
    }
    void AppendUserProperty(const std::string& name, const std::vector<std::string>& values) override {
        Log::Info("Tracking: {} += [{}]", name, fmt::to_string(fmt::join(values, ", ")));
    }
};

class LoggedAttribution : public IAttributionClient {
    void Initialize(const std::string&, const std::string& applicationId) override {
        Log::Info("Attribution: started for {}", applicationId);
    }
    void TrackEvent(const std::string& name, const AnalyticsParameters& values) override {
        Log::Info("Attribution: {}{}", name, Spell(values));
    }
};

class LoggedAppMetrics : public IAppMetricsClient {
    void SetUserProfileId(const std::string& id) override { Log::Info("Metrics: user {}", id); }
    void ReportEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        Log::Info("Metrics: {}{}", name, Spell(parameters));
    }
    void ReportUserProfile(const Attributes& attributes) override {
        Log::Info("Metrics profile:{}", Spell(attributes));
    }
};

}  // namespace

// Every AnalyticsClients object creates its own three clients, so the pointers are never null
// after construction unless someone reassigns these public members.
AnalyticsClients::AnalyticsClients()
    : eventTracking(std::make_shared<LoggedEventTracking>()),
      attribution(std::make_shared<LoggedAttribution>()),
      appMetrics(std::make_shared<LoggedAppMetrics>()) {}

}  // namespace Quorval
