#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Net {

class BackendApi;

struct HttpFrontOptions {
    std::string bindAddress = "0.0.0.0";
    /// 0 takes any free port.
    std::uint16_t port = 0;
    /// PEM files. With them the front speaks HTTPS only.
    std::filesystem::path certificate{};
    std::filesystem::path privateKey{};
};

/// Serves a backend over HTTP or HTTPS, on threads of its own, for as long as it lives.
///
/// Connections cost a socket and a little memory while they wait, however slowly they send, and no thread: the
/// threads wait on all of them at once and run the backend only for a request that has arrived whole.
class HttpFront {
public:
    /// Beyond an address's share a new connection is closed as soon as it is accepted, and beyond the limit in all it
    /// waits in the kernel's queue for a place. The share is small enough that a few hundred addresses cannot fill the
    /// front, and still more than the players behind one household's or café's address keep open at once, since a
    /// game sends one request at a time.
    static constexpr unsigned ConnectionLimit = 4000;
    static constexpr unsigned ConnectionsPerAddress = 16;
    /// A request that has not arrived whole this long after its connection was accepted is hung up on, however steadily
    /// it trickles in; a connection that sends nothing for as long is closed too.
    static constexpr std::chrono::seconds RequestTimeLimit{5};

    /// Throws when the port cannot be bound or the certificate cannot be used.
    HttpFront(BackendApi& api, const HttpFrontOptions& options);
    ~HttpFront();

    std::uint16_t Port() const;

private:
    class Listener;
    std::unique_ptr<Listener> listener;
};

}  // namespace Net
