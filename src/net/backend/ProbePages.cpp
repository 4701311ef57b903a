/*
 * Maps a request path to one of a few fixed responses, or to nothing when the path is no probe.
 */
#include "net/backend/ProbePages.h"

#include <fmt/format.h>

namespace Net {

std::optional<Engine::HttpResponse> FindProbePage(std::string_view path) {
    const auto page = [](std::string body) { return Engine::HttpResponse{200, std::move(body), "OK"}; };
    if (path == ProbePath::NoContent) return Engine::HttpResponse{204, "", "No Content"};
    if (path == ProbePath::Blank) return page("");
    if (path == ProbePath::Text) return page("Microsoft NCSI");
    // Clients look for these words at exactly this offset.
    if (path == ProbePath::Lorem) return page(fmt::format("{:109}Lorem ipsum dolor sit amet", ""));
    // A prefix match, unlike the exact ones above: "/probe/success/x7" is answered, but
    // "/probe/success" without the final slash is not.
    if (path.starts_with(ProbePath::Success)) return page("<HTML><BODY>Success</BODY></HTML>");
    return std::nullopt;
}

}  // namespace Net
