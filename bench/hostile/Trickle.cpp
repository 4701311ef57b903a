#include <fmt/format.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <utility>

#include "bench/Bench.h"
#include "bench/hostile/Attack.h"
#include "bench/hostile/Backend.h"
#include "bench/hostile/Hostile.h"
#include "net/backend/HttpFront.h"

namespace Bench::Hostile {
namespace {

using namespace std::chrono_literals;

constexpr int FirstAddress = 10;
constexpr int Addresses = 240;
/// One more than the front lets an address hold, so that each address always holds all that it may.
constexpr int ConnectionsEach = Net::HttpFront::ConnectionsPerAddress + 1;
/// A connection that the front has closed is opened again this soon.
constexpr auto ReopenAfter = 250ms;

/// A request line and then a header byte every 2 s, or the headers and then the body a byte a second.
struct Trickler {
    int address = 0;
    bool body = false;
    int socket = -1;
    Clock::time_point opened{};
    Clock::time_point next{};
    std::size_t sent = 0;

    std::string Start() const {
        return body ? "POST /api/LoginWithCustomId HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 8000\r\n\r\n"
                    : "POST /api/LoginWithCustomId HTTP/1.1\r\n";
    }
    Clock::duration Gap() const { return body ? 1s : 2s; }
    char Byte() const {
        constexpr std::string_view Headers = "Host: 127.0.0.1\r\nX-Slow: ";
        return body ? ' ' : sent < Headers.size() ? Headers[sent] : 'x';
    }
};

/// Keeps every trickler's connection open, opening it again soon after the front closes it, until `over`. The
/// longest that the front let one of them live, and how many it held at once at most.
struct Held {
    double longestSeconds = 0;
    int most = 0;
};

Held Trickle(const Server& server, const std::atomic<bool>& over) {
    std::vector<Trickler> tricklers;
    for (int i = 0; i < Addresses * ConnectionsEach; ++i)
        tricklers.push_back({.address = FirstAddress + i / ConnectionsEach, .body = i % 2 == 1});
    Held held;
    const auto lived = [](const Trickler& each) {
        return std::chrono::duration<double>(Clock::now() - each.opened).count();
    };
    std::vector<pollfd> waiting;
    std::vector<Trickler*> owners;
    while (!over) {
        const auto now = Clock::now();
        waiting.clear();
        owners.clear();
        int open = 0;
        for (Trickler& each : tricklers) {
            if (each.socket < 0 && now >= each.next) {
                each.socket = ConnectFrom(each.address, server.port);
                each.opened = now;
                each.next = now + each.Gap();
                each.sent = 0;
                const std::string start = each.Start();
                if (each.socket >= 0) send(each.socket, start.data(), start.size(), MSG_NOSIGNAL);
            } else if (each.socket >= 0 && now >= each.next) {
                const char byte = each.Byte();
                send(each.socket, &byte, 1, MSG_NOSIGNAL);
                ++each.sent;
                each.next += each.Gap();
            }
            if (each.socket < 0) continue;
            waiting.push_back({each.socket, POLLIN, 0});
            owners.push_back(&each);
            open += now - each.opened > ReopenAfter;
        }
        held.most = std::max(held.most, open);
        if (poll(waiting.data(), waiting.size(), 50) <= 0) continue;
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            if (waiting[i].revents == 0) continue;
            Trickler& each = *owners[i];
            std::array<char, 512> answer{};
            const ssize_t got = recv(each.socket, answer.data(), answer.size(), MSG_DONTWAIT);
            if (got > 0 || (got < 0 && errno == EAGAIN)) continue;
            held.longestSeconds = std::max(held.longestSeconds, lived(each));
            close(std::exchange(each.socket, -1));
            each.next = Clock::now() + ReopenAfter;
        }
    }
    for (Trickler& each : tricklers) {
        if (each.socket < 0) continue;
        held.longestSeconds = std::max(held.longestSeconds, lived(each));
        close(each.socket);
    }
    return held;
}

/// Every connection that 240 addresses may hold, each trickling in a request that never ends, while a known player
/// logs in again and again.
void TrickleIn(const Server& server, Findings& found) {
    // Thousands of sockets, more than a process may usually open.
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    const std::string known = fmt::format("hostile-{}-known-player", seed);
    LogIn(server, known);
    std::atomic<bool> over = false;
    Held held;
    std::jthread attacker([&] { held = Trickle(server, over); });
    std::this_thread::sleep_for(2s);
    const auto start = Clock::now();
    std::vector<double> loginMs;
    int failed = 0;
    // Through at least one deadline of each trickler, so that the front is full again after it let them go.
    while (Clock::now() < start + Net::HttpFront::RequestTimeLimit + 2s) {
        const auto result = LogIn(server, known);
        failed += !result;
        loginMs.push_back(result.value_or(std::chrono::duration<double, std::milli>(LoginPatience).count()));
        std::this_thread::sleep_for(200ms);
    }
    over = true;
    attacker.join();
    found.dropped += failed;
    fmt::print(stderr, "trickle: {} addresses held {} connections at most, each for {:.1f} s at most\n", Addresses,
               held.most, held.longestSeconds);
    found.Expect(failed == 0, fmt::format("{} addresses that fill their shares with trickles shut out no known player "
                                          "({} of {} logins failed)",
                                          Addresses, failed, loginMs.size()));
    const double limit = std::chrono::duration<double>(Net::HttpFront::RequestTimeLimit).count();
    found.Expect(held.longestSeconds < limit + 2,
                 fmt::format("a request that trickles in for {:.1f} s", held.longestSeconds));
    found.Report("hostile_trickle_login_ms_p99", Bench::Percentile(loginMs, 0.99), "ms");
}

const Attack trickle{35, "trickle", TrickleIn};

}  // namespace
}  // namespace Bench::Hostile
