/*
 * Turns the text of a server address into host, port and security flag, and builds the backend's
 * URL from them.
 */
#include "net/ServerAddress.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Net {

std::optional<ServerAddress> ServerAddress::Parse(std::string_view text) {
    ServerAddress address;
    address.secure = text.starts_with("https://");
    if (address.secure || text.starts_with("http://")) text.remove_prefix(text.find("://") + 3);

    // For "box:80" the colon is at 3, so the host is "box". Without a colon the whole text is the
    // host and the default port stays.
    const std::size_t colon = text.find(':');
    address.host = text.substr(0, colon);
    const auto isHostCharacter = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-' || c == '_'; };
    if (address.host.empty() || !std::ranges::all_of(address.host, isHostCharacter)) return std::nullopt;
    if (colon == std::string_view::npos) return address;

    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + colon + 1, end, address.port);
    // Digits must run to the very end: "box:", "box:80x" and "box:70000" are all refused, the last
    // because it overflows 16 bits.
    if (error != std::errc{} || stop != end || address.port == 0) return std::nullopt;
    return address;
}

std::string ServerAddress::BackendUrl() const {
    return (secure ? "https://" : "http://") + host + ":" + std::to_string(port);
}

}  // namespace Net
