#include "bench/hostile/Hostile.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace Bench::Hostile {

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::uint32_t Loopback(int n) {
    return htonl(0x7f000000u | static_cast<std::uint32_t>(n));
}

int ConnectFrom(int address, int port) {
    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in from{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {Loopback(address)}, .sin_zero = {}};
    const sockaddr_in to{.sin_family = AF_INET,
                         .sin_port = htons(static_cast<std::uint16_t>(port)),
                         .sin_addr = {Loopback(PlayersAddress)},
                         .sin_zero = {}};
    if (socket >= 0 && (bind(socket, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0 ||
                        connect(socket, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0))
        close(std::exchange(socket, -1));
    return socket;
}

}  // namespace Bench::Hostile
