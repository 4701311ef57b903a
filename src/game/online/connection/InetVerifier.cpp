/*
 * Finds out whether the internet can really be reached, by fetching a page with known content and
 * comparing the answer. `Watch` runs from the start as a loop over the status: a change of
 * reachability leads to `Offline` or `PendingVerification`, and `Probe` turns the latter into
 * `NetVerified`, `Mismatch` or `Error`. Each change passes through `SetStatus`, which also tells
 * listeners.
 */
#include "game/online/connection/InetVerifier.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/device/Desktop.h"
#include "game/online/OnlineSettings.h"
#include "game/online/backend/BackendConnection.h"

namespace Quorval {
namespace {

using enum InetVerifierStatus;

InetVerifierStatus StatusOnChangeTo(Reachability reachability) {
    // A reachable network is not yet proof, so it leads to a probe and never straight to
    // `NetVerified`.
    return reachability == Reachability::NotReachable ? Offline : PendingVerification;
}

/// "abcdefgh/ijklmnop": a path that no cache on the way has seen.
std::string RandomPath() {
    std::string path(17, '/');
    for (char& letter : path) letter = static_cast<char>('a' + Random::Cosmetic().Range(0, 26));
    path[8] = '/';
    return path;
}

}  // namespace

void InetVerifier::setNetActivityTimes(float reachabilityPeriod, float errorRetry, float mismatchRetry) {
    _defaultReachabilityCheckPeriod = reachabilityPeriod;
    _netVerificationErrorRetryTime = errorRetry;
    _netVerificationMismatchRetryTime = mismatchRetry;
}

float InetVerifier::getTimeWithoutInternetConnection() const {
    return _inetStatus == NetVerified ? 0 : Clock::Time() - _noInternetStartTime;
}

bool InetVerifier::IsGenuine(Method method, const HttpResponse& response) {
    const std::string& body = response.body;
    switch (method) {
        case Method::DefaultByPlatform: return false;
        case Method::Google204:
            // Some responses carry no reason phrase, as in HTTP/2; then the empty body alone
            // decides.
            return response.reason.empty() ? body.empty() : response.StatusText() == "204 No Content";
        case Method::GoogleBlank: return body.empty();
        case Method::MicrosoftNcsi: return body.starts_with("Microsoft NCSI");
        case Method::Ubuntu: return body.find("Lorem ipsum dolor sit amet") == 109;
        case Method::Apple:
        // A missing text gives `npos`, the largest value, so it fails this test too.
        case Method::Apple2: return body.find("<BODY>Success</BODY>") < 50;
    }
    throw std::out_of_range("no such detection method");
}

void InetVerifier::OnStart() {
    Run(Watch());
}

Routine InetVerifier::Watch() {
    Reachability known = Use<Desktop>().reachability();
    SetStatus(StatusOnChangeTo(known));
    _noInternetStartTime = Clock::Time();
    while (true) {
        // Every status waits somewhere in the loop: these two here, `NetVerified` and `Offline` at
        // the end, a pending one inside `Probe`. A new status needs a wait as well, or the loop
        // would spin.
        if (_inetStatus == Mismatch || _inetStatus == Error) {
            co_await Seconds(_inetStatus == Error ? _netVerificationErrorRetryTime : _netVerificationMismatchRetryTime);
            SetStatus(PendingVerification);
        }
        // Checked after the retry wait, so a network lost meanwhile leads to `Offline` and not to
        // a probe. While reachability stays the same, `NetVerified` stands without a new probe.
        if (const Reachability now = Use<Desktop>().reachability(); now != known) {
            known = now;
            SetStatus(StatusOnChangeTo(known));
        }
        if (_inetStatus == PendingVerification) co_await Probe();
        if (_inetStatus == NetVerified || _inetStatus == Offline) co_await Seconds(_defaultReachabilityCheckPeriod);
    }
}

Routine InetVerifier::Probe() {
    // Every desktop shows us the status line, so the 204 probe always suits.
    if (CaptivePortalDetectionMethod == Method::DefaultByPlatform) CaptivePortalDetectionMethod = Method::Google204;
    // Copied before the wait, so the answer is judged by the method whose address was fetched.
    const Method method = CaptivePortalDetectionMethod;
    // An answer left from the last probe would end the wait below at once.
    _answer.reset();
    Use<BackendConnection>().Fetch(*this, ProbeAddress(), [this](const HttpResponse& response) { _answer = response; });
    co_await Until([this] { return _answer.has_value(); });
    SetStatus(!_answer->Arrived() ? Error : IsGenuine(method, *_answer) ? NetVerified : Mismatch);
}

void InetVerifier::SetStatus(InetVerifierStatus status) {
    // Only leaving `NetVerified` restarts the time: going from `Error` through
    // `PendingVerification` to `Mismatch` counts as one outage.
    if (_inetStatus == NetVerified && status != NetVerified) _noInternetStartTime = Clock::Time();
    _inetStatus = status;
    StatusChanged.Emit(status);
}

std::string InetVerifier::ProbeAddress() {
    const ProbeAddresses& probes = OnlineSettings::Instance().probes;
    switch (CaptivePortalDetectionMethod) {
        case Method::Google204: return probes.noContent;
        case Method::GoogleBlank: return probes.blank;
        case Method::MicrosoftNcsi: return probes.text;
        case Method::Ubuntu: return probes.lorem;
        case Method::Apple: return probes.success;
        case Method::Apple2:
            // The random path is made on first use and then kept for later probes.
            if (_apple2MethodUrl.empty()) _apple2MethodUrl = probes.successBase + RandomPath();
            return _apple2MethodUrl;
        default: throw std::out_of_range("the detection method has no address");
    }
}

}  // namespace Quorval
