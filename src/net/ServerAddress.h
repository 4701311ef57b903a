#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Net {

/// Rooms use this UDP port and the backend the TCP port of the same number.
inline constexpr std::uint16_t DefaultPort = 7447;

/// Where a quorval-server is found.
struct ServerAddress {
    std::string host;
    std::uint16_t port = DefaultPort;
    /// The backend is spoken to over HTTPS.
    bool secure = false;

    /// Reads "HOST[:PORT]", with "https://" in front for a server that has a certificate.
    static std::optional<ServerAddress> Parse(std::string_view text);

    /// The backend's address, without a closing slash.
    std::string BackendUrl() const;
};

}  // namespace Net
