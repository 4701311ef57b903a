#pragma once

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>

// What every attack on the server needs: the size of the run, the addresses that the players keep to, and waiting.
// All of 127.0.0.0/8 is loopback, so each crowd of hostile clients comes from addresses of its own.
namespace Bench::Hostile {

using Clock = std::chrono::steady_clock;

/// QUORVAL_HOSTILE_SHORT=1 runs a smaller form that fails when an attack is not refused or a normal player is dropped;
/// QUORVAL_HOSTILE_SEED varies the players and the made-up names.
inline const bool isShort = std::getenv("QUORVAL_HOSTILE_SHORT") != nullptr;
inline const unsigned seed = std::getenv("QUORVAL_HOSTILE_SEED") ? std::stoul(std::getenv("QUORVAL_HOSTILE_SEED")) : 1;
/// QUORVAL_HOSTILE_ONLY=crowd,trap runs only the attacks so named, for working on one of them.
inline const std::string only = std::getenv("QUORVAL_HOSTILE_ONLY") ? std::getenv("QUORVAL_HOSTILE_ONLY") : "";

inline constexpr int PeersPerAddress = 32;
inline constexpr auto LoginPatience = std::chrono::seconds{20};
/// The addresses of the bystander and of the players of the match: 127.0.0.N.
inline constexpr int BystanderAddress = 250;
inline constexpr int PlayersAddress = 1;

/// The full size, or the short one.
inline int Scale(int full, int small) {
    return isShort ? small : full;
}

double MillisecondsSince(Clock::time_point start);

/// 127.0.0.N, in the network's order.
std::uint32_t Loopback(int n);

/// Waits up to `patience` for `done`, doing `step` in between.
template <class Done, class Step>
bool PollUntil(Done done, Clock::duration patience, Step step) {
    for (const auto deadline = Clock::now() + patience; !done();) {
        if (Clock::now() > deadline) return false;
        step();
    }
    return true;
}

/// A TCP connection from 127.0.0.`address` to the server's port, or -1.
int ConnectFrom(int address, int port);

}  // namespace Bench::Hostile
