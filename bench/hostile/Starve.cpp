#include <fmt/format.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "bench/Bench.h"
#include "bench/hostile/Attack.h"
#include "bench/hostile/Backend.h"
#include "bench/hostile/Hostile.h"

namespace Bench::Hostile {
namespace {

using namespace std::chrono_literals;

/// Each socket says nothing, half a request or half a TLS greeting, and is opened again once the server closes it.
void KeepIdleConnections(const Server& server, int count, const std::atomic<bool>& over) {
    const std::string starts[] = {"", "POST /Client/LoginWithCustomID HTTP/1.1\r\nHost: 127.0.0.1\r\n",
                                  std::string("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11)};
    std::vector<pollfd> sockets(static_cast<std::size_t>(count), pollfd{-1, POLLIN, 0});
    for (; !over; std::this_thread::sleep_for(20ms)) {
        for (std::size_t i = 0; i < sockets.size(); ++i) {
            char byte = 0;
            if (sockets[i].fd >= 0 && recv(sockets[i].fd, &byte, 1, MSG_DONTWAIT) != 0) continue;
            if (sockets[i].fd >= 0) close(sockets[i].fd);
            // One that cannot connect is tried again in the next round.
            sockets[i].fd = ConnectFrom(30 + static_cast<int>(i % 10), server.port);
            if (sockets[i].fd < 0) continue;
            const std::string& start = starts[i % 3];
            if (!start.empty()) (void)!write(sockets[i].fd, start.data(), start.size());
        }
    }
    for (const pollfd& socket : sockets) close(socket.fd);
}

/// Idle, slow and half-finished connections to the backend, opened again as soon as the server closes them, while new
/// players log in.
void StarveBackend(const Server& server, Findings& found) {
    std::atomic<bool> over = false;
    std::jthread attacker([&] { KeepIdleConnections(server, 100, over); });
    std::this_thread::sleep_for(300ms);
    const double patience = std::chrono::duration<double, std::milli>(LoginPatience).count();
    for (int player = 0; player < Scale(3, 2); ++player) {
        for (int login = 0; login < 3; ++login) {
            const auto result = LogIn(server, fmt::format("hostile-{}-newcomer-{}", seed, player));
            if (!result) ++found.dropped;
            found.loginMs.push_back(result.value_or(patience));
        }
    }
    over = true;
    fmt::print(stderr, "starve: logins took {:.0f} ms at the median\n", Bench::Percentile(found.loginMs, 0.5));
    found.Expect(std::ranges::count(found.loginMs, patience) == 0,
                 "idle connections keep no new player from logging in");
}

const Attack starve{30, "starve", StarveBackend};

}  // namespace
}  // namespace Bench::Hostile
