#pragma once

#include <optional>
#include <string_view>

#include "engine/core/HttpClient.h"

namespace Net {

/// The fixed pages by which a client tells the real server from a network's login page.
namespace ProbePath {
inline constexpr char NoContent[] = "/probe/no-content";
inline constexpr char Blank[] = "/probe/blank";
inline constexpr char Text[] = "/probe/text";
inline constexpr char Lorem[] = "/probe/lorem";
/// Also answers on every path below it, so that a client can defeat caches with a random one.
inline constexpr char Success[] = "/probe/success/";
}  // namespace ProbePath

std::optional<Engine::HttpResponse> FindProbePage(std::string_view path);

}  // namespace Net
