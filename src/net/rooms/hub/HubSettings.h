#pragma once

#include <cstddef>
#include <string>

namespace Net {

/// What a hub calls itself and how much it puts up with.
struct HubSettings {
    std::string region{};    ///< Empty for none.
    bool logsEvents = true;  ///< A line for each player and room that comes or goes. Refusals are always logged.

    double helloSeconds = 5;     ///< From connecting to stating a version.
    double settleSeconds = 30;   ///< From then, or from leaving a room, to entering a lobby or a room.
    double silenceSeconds = 60;  ///< Without any message: the connection lives, but the game behind it hangs.
    /// A claim to replace the master is granted only once the master's game has shown no sign of playing for this
    /// long, and no member who came before the claimant has fallen silent for less. A client claims at the fourth of
    /// its checks, three seconds apart, since the master last answered; the master may have streamed until just
    /// before the first of them reached it, so it has been silent for nine seconds less what the line delays.
    double masterSilenceSeconds = 8;

    /// A peer's allowance refills at this rate up to the burst; one that overdraws it is dropped.
    double bytesPerSecond = 128 * 1024;
    double burstBytes = 1024 * 1024;
    /// What a peer's requests may cost its allowance in one turn; what it asks beyond that waits for the next turn,
    /// in which each peer with requests waiting has its share once. So a few who ask much, such as searches or joins
    /// that replay a large room, hold up those who ask little by a share each, and not by all that they have asked.
    double turnShareBytes = 64 * 1024;

    std::size_t maxRooms = 2000;
    std::size_t maxPropertyBytes = 2048;  ///< Of one room or one player.
    /// What a room keeps for late joiners is counted for each owner, so nobody can use up another's share.
    std::size_t maxKeptPerOwner = 1000;
    std::size_t maxKeptBytesPerOwner = 96 * 1024;
};

}  // namespace Net
