#pragma once

#include "tests/support/ChildProcess.h"

namespace Bench::Hostile {

/// Sits in a room of its own and pings the hub every 10 ms, and comes back at once when it is dropped, as a player
/// would. As the room's master it also sends its room a call every second, as a game that still runs does. On SIGUSR1
/// it tells the longest time that it waited for an answer since it last told, whether it has stayed in its room all
/// that time, and how many names it heard that nobody should send. Runs until it is stopped.
void Bystand(int port);

struct BystanderReport {
    double stallMs = 0;
    bool stayed = false;
    int badNames = 0;
};

/// What the bystander, in a process of its own, has seen since it was last asked.
BystanderReport AskBystander(const ChildProcess& bystander);

}  // namespace Bench::Hostile
