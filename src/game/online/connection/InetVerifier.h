#pragma once

#include <optional>
#include <string>

#include "engine/core/HttpClient.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Signal.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

enum class InetVerifierStatus { Offline, PendingVerification, Error, Mismatch, NetVerified };

/// Which kind of fixed page a probe asks for.
enum class InetCaptivePortalDetectionMethod {
    DefaultByPlatform,
    Google204,
    GoogleBlank,
    MicrosoftNcsi,
    Apple,
    Ubuntu,
    Apple2
};

/// Tells a working connection from a network that answers everything with its login page. It probes at the start,
/// whenever the machine's network changes, and again after a failure.
class InetVerifier : public Behaviour {
public:
    using Method = InetCaptivePortalDetectionMethod;

    Method CaptivePortalDetectionMethod = Method::DefaultByPlatform;
    /// Raised on every assignment, even of the same status.
    Signal<InetVerifierStatus> StatusChanged;

    InetVerifierStatus Status() const { return _inetStatus; }
    void setNetActivityTimes(float reachabilityPeriod, float errorRetry, float mismatchRetry);
    /// Game seconds; 0 while verified.
    float getTimeWithoutInternetConnection() const;

    /// Whether this is the page that the method expects.
    static bool IsGenuine(Method method, const HttpResponse& response);

private:
    void OnStart() override;
    Routine Watch();
    Routine Probe();
    void SetStatus(InetVerifierStatus status);
    std::string ProbeAddress();

    InetVerifierStatus _inetStatus = InetVerifierStatus::Offline;
    float _noInternetStartTime = 0;
    float _defaultReachabilityCheckPeriod = 5;
    float _netVerificationErrorRetryTime = 30;
    float _netVerificationMismatchRetryTime = 7;
    std::string _apple2MethodUrl;
    std::optional<HttpResponse> _answer;
};

}  // namespace Quorval
