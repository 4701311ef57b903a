#include <fmt/format.h>

#include "bench/hostile/Attack.h"
#include "bench/hostile/Backend.h"
#include "bench/hostile/Crowd.h"
#include "net/backend/BackendClient.h"

namespace Bench::Hostile {
namespace {

using namespace Net;
using namespace std::chrono_literals;

/// Names that would forge a line of a log or pass for somebody else's.
void Names(const Server& server, Findings& found) {
    const std::string forged = fmt::format("FORGED-{}", seed);
    Crowd crowd(190, 1);
    crowd.Connect(server.port);
    crowd.Send(0, Wire::PlayerUpdate{.nickName = "mallory\n" + forged + " line", .changes = {}});
    crowd.JoinAll([](int) { return Wire::JoinRoom{"bystander"}; });
    const std::string names[] = {"mallory\n" + forged + " line",
                                 "eve\xe2\x80\xaegnp.exe",
                                 std::string("nul\0", 4),
                                 "bad\xff\xfe",
                                 "esc\x1b[2J",
                                 "bom\xef\xbb\xbf",
                                 "zero\xe2\x80\x8bwidth"};
    for (const std::string& name : names) {
        crowd.Send(0, Wire::PlayerUpdate{.nickName = name, .changes = {{name, 1}}});
    }
    crowd.Pump(1s);
    crowd.LeaveAll();
    found.Expect(!server.HasLineStarting(forged), "a nickname forges no line of the server's log");

    BackendClient client(std::make_unique<HttpBackendTransport>(fmt::format("http://{}", server.Address())));
    bool done = false;
    client.LoginWithCustomId(fmt::format("hostile-{}-display-names", seed), true, [&](const auto& result) {
        if (!result.value) fmt::print(stderr, "names: no login: {}\n", result.error);
        done = true;
    });
    Await(client, done);
    for (const std::string& name : {std::string("\xe2\x80\xae") + "nimda", std::string("ad\xe2\x80\x8bmin")}) {
        bool taken = false;
        std::string error;
        done = false;
        client.UpdateDisplayName(name, [&](const BackendResult<std::monostate>& result) {
            taken = result.value.has_value();
            error = result.error;
            done = true;
        });
        Await(client, done);
        found.Expect(!taken && client.IsLoggedIn(),
                     fmt::format("a display name that could pass for another ({})", error));
    }
}

const Attack names{90, "names", Names};

}  // namespace
}  // namespace Bench::Hostile
