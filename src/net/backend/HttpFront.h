#pragma once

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
    /// Beyond these a new connection is closed as soon as it is accepted.
    static constexpr unsigned ConnectionLimit = 4000;
    static constexpr unsigned ConnectionsPerAddress = 100;

    /// Throws when the port cannot be bound or the certificate cannot be used.
    HttpFront(BackendApi& api, const HttpFrontOptions& options);
    ~HttpFront();

    std::uint16_t Port() const;

private:
    class Listener;
    std::unique_ptr<Listener> listener;
};

}  // namespace Net
