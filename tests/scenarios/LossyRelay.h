/*
 * Forwards datagrams between many clients and one server from a single poll loop. Each client gets
 * its own socket towards the server, so the socket that a reply arrives on tells whose reply it
 * is. Datagrams that survive the drop wait in a queue ordered by due time, while accepted TCP
 * connections are paired with a fresh one to the server and copied straight through. All state is
 * local to the function and touched by one thread, so it needs no lock.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <map>
#include <random>
#include <vector>

/// Stands between the clients and a server on loopback, and holds back every datagram for `delay` and drops a share
/// of them, both ways. The backend's TCP connections on the same port pass unharmed. Runs until its process ends; it
/// first writes "Relaying on 127.0.0.1:PORT" to standard error.
[[noreturn]] inline void RelayWithLoss(std::uint16_t serverPort, std::chrono::milliseconds delay, double loss,
                                       std::uint32_t seed) {
    using Clock = std::chrono::steady_clock;
    const auto loopback = [](std::uint16_t port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    };
    // Gives a socket bound to loopback, or -1 with nothing left open. Port 0 lets the system pick
    // a free one.
    const auto bound = [&](int type, std::uint16_t port) {
        const int socket = ::socket(AF_INET, type, 0);
        const sockaddr_in at = loopback(port);
        if (socket >= 0 && bind(socket, reinterpret_cast<const sockaddr*>(&at), sizeof at) == 0) return socket;
        if (socket >= 0) close(socket);
        return -1;
    };
    int front = -1, backendFront = -1;
    std::uint16_t port = 0;
    // TCP and UDP number their ports separately, so the port that UDP was given may be taken for
    // TCP. The loop then lets it go and asks for another until both hold the same number.
    while (backendFront < 0) {
        if (front >= 0) close(front);
        front = bound(SOCK_DGRAM, 0);
        sockaddr_in own{};
        socklen_t length = sizeof own;
        getsockname(front, reinterpret_cast<sockaddr*>(&own), &length);
        port = ntohs(own.sin_port);
        backendFront = bound(SOCK_STREAM, port);
    }
    listen(backendFront, 16);
    std::cerr << "Relaying on 127.0.0.1:" << port << std::endl;
    std::vector<std::pair<int, int>> streams;  ///< A client's backend connection, and the relay's to the server.

    struct Datagram {
        int socket;
        sockaddr_in to;
        std::vector<char> bytes;
    };
    // Equal due times can occur, hence a multimap. It keeps them in order of insertion, and as the
    // delay is constant, datagrams leave in the order they came.
    std::multimap<Clock::time_point, Datagram> held;
    std::map<std::uint16_t, std::pair<int, sockaddr_in>> clients;  ///< By the client's port: its socket to the server.
    std::mt19937 random{seed};
    std::bernoulli_distribution dropped{loss};
    const sockaddr_in server = loopback(serverPort);
    std::vector<char> buffer(65536);
    for (;;) {
        // The order matters below: first the datagram sockets, then from `datagramSockets` on the
        // TCP listener and both ends of each stream.
        std::vector<pollfd> sockets{{front, POLLIN, 0}};
        for (const auto& [clientPort, client] : clients) sockets.push_back({client.first, POLLIN, 0});
        const std::size_t datagramSockets = sockets.size();
        sockets.push_back({backendFront, POLLIN, 0});
        for (const auto& [near, far] : streams) sockets.insert(sockets.end(), {{near, POLLIN, 0}, {far, POLLIN, 0}});
        const auto next = held.empty() ? Clock::now() + std::chrono::milliseconds{5} : held.begin()->first;
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now()).count();
        // An overdue datagram makes the wait negative, which poll would take as "no time limit",
        // so it is clamped to 0. One due in 50 ms still wakes the loop after 5.
        poll(sockets.data(), sockets.size(), static_cast<int>(std::clamp<long long>(wait, 0, 5)));
        for (std::size_t i = datagramSockets; i < sockets.size(); ++i) {
            const pollfd& each = sockets[i];
            if (!(each.revents & (POLLIN | POLLHUP | POLLERR))) continue;
            if (each.fd == backendFront) {
                const int near = accept(backendFront, nullptr, nullptr);
                const int far = ::socket(AF_INET, SOCK_STREAM, 0);
                const sockaddr_in backend = loopback(serverPort);
                if (connect(far, reinterpret_cast<const sockaddr*>(&backend), sizeof backend) == 0) {
                    streams.emplace_back(near, far);
                } else {
                    close(near), close(far);
                }
                continue;
            }
            const auto stream = std::ranges::find_if(
                streams, [&](const auto& ends) { return ends.first == each.fd || ends.second == each.fd; });
            // An earlier turn of this loop may have closed the pair while its other end is still
            // listed in `sockets`.
            if (stream == streams.end()) continue;
            const int other = stream->first == each.fd ? stream->second : stream->first;
            const auto size = read(each.fd, buffer.data(), buffer.size());
            // A read of 0 is the end of the stream. That, an error or a short write closes both
            // ends, so each side sees the other leave.
            if (size <= 0 || write(other, buffer.data(), static_cast<std::size_t>(size)) != size) {
                close(stream->first), close(stream->second);
                streams.erase(stream);
            }
        }
        for (std::size_t i = 0; i < datagramSockets; ++i) {
            const pollfd& each = sockets[i];
            if (!(each.revents & POLLIN)) continue;
            sockaddr_in from{};
            socklen_t fromLength = sizeof from;
            const auto size =
                recvfrom(each.fd, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
            // A failed or empty receive is skipped before a random number is drawn.
            if (size <= 0 || dropped(random)) continue;
            Datagram datagram{.socket = front, .to = from, .bytes = {buffer.begin(), buffer.begin() + size}};
            if (each.fd == front) {
                // A known client keeps its entry. For a new one, -1 only holds the place until the
                // next line binds its socket.
                auto [client, isNew] = clients.try_emplace(ntohs(from.sin_port), -1, from);
                if (isNew) client->second.first = bound(SOCK_DGRAM, 0);
                datagram.socket = client->second.first;
                datagram.to = server;
            } else {
                for (const auto& [clientPort, client] : clients) {
                    if (client.first == each.fd) datagram.to = client.second;
                }
            }
            held.emplace(Clock::now() + delay, std::move(datagram));
        }
        while (!held.empty() && held.begin()->first <= Clock::now()) {
            const Datagram& due = held.begin()->second;
            sendto(due.socket, due.bytes.data(), due.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&due.to),
                   sizeof due.to);
            // `due` refers into the queue, so the entry may go only after it is sent.
            held.erase(held.begin());
        }
    }
}
