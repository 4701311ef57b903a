#include "bench/hostile/Backend.h"

#include <fmt/format.h>

#include <thread>

#include "bench/hostile/Hostile.h"
#include "net/backend/BackendClient.h"

namespace Bench::Hostile {

using namespace Net;
using namespace std::chrono_literals;

std::optional<double> LogIn(const Server& server, const std::string& customId) {
    BackendClient client(std::make_unique<HttpBackendTransport>(fmt::format("http://{}", server.Address())));
    const auto start = Clock::now();
    bool done = false;
    bool passed = false;
    client.LoginWithCustomId(customId, true, [&](const BackendResult<LoginResult>& result) {
        passed = result.value.has_value();
        done = true;
    });
    Await(client, done);
    return passed ? std::optional(MillisecondsSince(start)) : std::nullopt;
}

void Await(BackendClient& client, const bool& done) {
    PollUntil([&] { return done; }, LoginPatience,
              [&] {
                  client.Poll();
                  std::this_thread::sleep_for(1ms);
              });
}

}  // namespace Bench::Hostile
