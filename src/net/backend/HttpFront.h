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
class HttpFront {
public:
    /// Throws when the port cannot be bound or the certificate cannot be used.
    HttpFront(BackendApi& api, const HttpFrontOptions& options);
    ~HttpFront();

    std::uint16_t Port() const;

private:
    class Listener;
    std::unique_ptr<Listener> listener;
};

}  // namespace Net
