#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

/// A line on loopback between one client and a server that loses the client's first datagram after the server's first
/// answer: the acknowledgement that would end the handshake. The client dials `port` on 127.0.0.1; the server hears it
/// from `from` (in network order).
class HandshakeLoss {
public:
    HandshakeLoss(std::uint16_t serverPort, std::uint32_t from = htonl(INADDR_LOOPBACK)) {
        sockaddr_in at{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        bind(toClient, reinterpret_cast<const sockaddr*>(&at), sizeof at);
        socklen_t size = sizeof at;
        getsockname(toClient, reinterpret_cast<sockaddr*>(&at), &size);
        port = ntohs(at.sin_port);
        const sockaddr_in outward{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {from}, .sin_zero = {}};
        bind(toServer, reinterpret_cast<const sockaddr*>(&outward), sizeof outward);
        const sockaddr_in server{
            .sin_family = AF_INET, .sin_port = htons(serverPort), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        connect(toServer, reinterpret_cast<const sockaddr*>(&server), sizeof server);
    }
    HandshakeLoss(const HandshakeLoss&) = delete;
    HandshakeLoss& operator=(const HandshakeLoss&) = delete;
    ~HandshakeLoss() {
        close(toClient);
        close(toServer);
    }

    /// Passes on, without waiting, what has come either way.
    void Pass() {
        std::uint8_t datagram[2048];
        for (ssize_t size; (size = recvfrom(toClient, datagram, sizeof datagram, 0,
                                            reinterpret_cast<sockaddr*>(&client), &clientSize)) >= 0;) {
            if (answered && !lost)
                lost = true;
            else
                send(toServer, datagram, static_cast<std::size_t>(size), 0);
        }
        for (ssize_t size; (size = recv(toServer, datagram, sizeof datagram, 0)) >= 0; answered = true)
            sendto(toClient, datagram, static_cast<std::size_t>(size), 0, reinterpret_cast<const sockaddr*>(&client),
                   clientSize);
    }

    std::uint16_t port = 0;
    bool lost = false;

private:
    int toClient = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
    int toServer = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
    sockaddr_in client{};
    socklen_t clientSize = sizeof client;
    bool answered = false;
};
