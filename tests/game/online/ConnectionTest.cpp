/*
 * Drives the connectivity checks through an engine runtime whose network state and probe addresses
 * each test chooses. Start builds a fresh app around one settings file and records each status the
 * verifier reports; Wait then moves engine time forward so that probes, retries and samples can
 * happen. The tests compare the recorded list, so its order and length show when a probe was made
 * as well as how it ended.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Clock.h"
#include "engine/device/Desktop.h"
#include "engine/scene/Runtime.h"
#include "game/framework/core/App.h"
#include "game/framework/core/Subsystem.h"
#include "game/online/connection/ConnectionService.h"
#include "game/online/connection/InetVerifier.h"

namespace Quorval {
namespace {

using enum InetVerifierStatus;
using Method = InetVerifier::Method;

class ConnectionOnly : public Subsystem {
    void OnCreate() override { addService<ConnectionService>(); }
};

class ConnectionTest : public testing::Test {
protected:
    /// `settings` stands in for the shipped online settings.
    void Start(const std::string& settings = "{}", Method method = Method::DefaultByPlatform) {
        // The settings file has to be in place before the runtime is built on this folder, and the
        // reachability hook before the app is initialised.
        std::filesystem::create_directories(content.Path() / "Settings");
        Files::WriteAtomically(content.Path() / "Settings/OnlineSettings.asset.json", settings);
        runtime.emplace(RuntimeOptions{.contentFolders = {content.Path()}});
        Use<Desktop>().reachability = [this] { return network; };
        App::initialize(App::Startup::ServicesOnly);
        App::addSubsystem<ConnectionOnly>();
        verifier = App::Instance->Self().Require<InetVerifier>();
        verifier->CaptivePortalDetectionMethod = method;
        // A test may call Start twice; clearing here keeps the second run's list free of the first
        // run's entries.
        statuses.clear();
        verifier->StatusChanged.Connect(*verifier, [this](InetVerifierStatus status) { statuses.push_back(status); });
    }

    void Wait(double seconds) {
        // The end is measured on the engine's clock rather than by counting steps, so a wait may
        // overshoot by part of one 0.05 step.
        for (const double end = Clock::PreciseTime() + seconds; Clock::PreciseTime() < end;) runtime->Step(0.05);
    }

    Files::TemporaryFolder content;
    Reachability network = Reachability::LocalNetwork;
    // Declared before the runtime, hence destroyed after it, because the status handler writes
    // here.
    std::vector<InetVerifierStatus> statuses;
    std::optional<Runtime> runtime;
    Ref<InetVerifier> verifier;
};

TEST_F(ConnectionTest, EveryMethodKnowsItsOwnPageAndNoLoginPage) {
    for (const Method method : {Method::Google204, Method::GoogleBlank, Method::MicrosoftNcsi, Method::Apple,
                                Method::Ubuntu, Method::Apple2}) {
        Start("{}", method);
        Wait(1);
        EXPECT_EQ(verifier->Status(), NetVerified) << static_cast<int>(method);
        // A login page answered with code 200 must still be refused, so the code alone cannot
        // prove a connection.
        EXPECT_FALSE(InetVerifier::IsGenuine(method, {200, "<html>Please log in</html>", "OK"}));
    }
}

TEST_F(ConnectionTest, ProbesAgainOnlyWhenTheNetworkChanges) {
    Start();
    Wait(60);
    // Sixty seconds bring just one probe: a verified result is not probed again while the network
    // stays the same.
    EXPECT_EQ(statuses, (std::vector{PendingVerification, NetVerified}));
    network = Reachability::CarrierData;
    Wait(6);
    network = Reachability::NotReachable;
    Wait(60);
    EXPECT_EQ(statuses, (std::vector{PendingVerification, NetVerified, PendingVerification, NetVerified, Offline}));
    // The accepted range is 58.9 to 60.1 seconds of the 60 waited, which leaves the verifier about
    // a second to notice the loss.
    EXPECT_NEAR(verifier->getTimeWithoutInternetConnection(), 59.5, 0.6);
}

TEST_F(ConnectionTest, AWrongPageIsRetriedSoonerThanAnError) {
    Start(R"({"probes": {"noContent": "/probe/text"}})");
    Wait(8);
    // Two full probes fit into 8 seconds and a third has not yet begun.
    EXPECT_EQ(statuses, (std::vector{PendingVerification, Mismatch, PendingVerification, Mismatch}));

    Start(R"({"probes": {"noContent": "nowhere"}})");
    // Steps of zero length let the failure arrive in real time without adding engine time, so the
    // 29 seconds below count from the error.
    for (; verifier->Status() != Error; std::this_thread::yield()) runtime->Step(0);
    Wait(29);
    EXPECT_EQ(statuses.size(), 2u);
    Wait(2);
    // The retry after an error thus falls between roughly 29 and 31 seconds.
    EXPECT_GT(statuses.size(), 2u);
}

TEST_F(ConnectionTest, TheServiceSamplesOnlyWhenAsked) {
    Start();
    Wait(2);
    auto& service = App::Instance->Self().Require<ConnectionService>();
    // Two seconds are enough for a probe, yet the service reports no connection until a check is
    // run on it.
    EXPECT_FALSE(service.Connected());
    service.Run(service.runInitialConnectionCheck_co());
    Wait(0.5);
    EXPECT_TRUE(service.Connected() && service.InitialCheckComplete());

    service.Run(service.verifyConnection_co(10));
    network = Reachability::NotReachable;
    Wait(9);
    // The argument 10 is the interval: the loss is still unseen after 9 seconds and seen after 11.
    EXPECT_TRUE(service.Connected());
    Wait(2);
    EXPECT_FALSE(service.Connected());
}

}  // namespace
}  // namespace Quorval
