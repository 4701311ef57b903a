#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Net {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

/// No transport carries a larger packet.
inline constexpr std::size_t MaxPacketBytes = 64 * 1024;

}  // namespace Net
