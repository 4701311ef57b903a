#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

struct HttpRequest {
    /// An http or https address. Redirects are not followed, so a token never reaches another host.
    std::string url;
    /// A request with a body is a POST of JSON; one without is a GET.
    std::string body{};
    std::string bearerToken{};
    std::chrono::milliseconds timeLimit{10'000};
    std::size_t sizeLimit = std::size_t{4} << 20;
    /// Certificates to trust in place of the system's.
    std::string trustedCertificates{};
};

struct HttpResponse {
    /// 0 when no answer arrived.
    int status = 0;
    std::string body{};
    /// The status line's words ("No Content"), or why no answer arrived. Never holds the address.
    std::string reason{};

    bool Arrived() const { return status != 0; }
    bool Ok() const { return status >= 200 && status < 300; }
    /// "404 Not Found", or why no answer arrived.
    std::string StatusText() const { return Arrived() ? std::to_string(status) + " " + reason : reason; }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

/// Runs requests on background threads and answers them from `Poll`. With one worker they run in the order sent.
class HttpClient {
public:
    explicit HttpClient(int workerCount = 1);
    /// Breaks off whatever is under way; no callback runs any more.
    ~HttpClient();

    void Send(HttpRequest request, HttpCallback callback);
    /// Runs the callbacks of finished requests and breaks off those that are past their time.
    void Poll();
    /// No request is waiting for its callback.
    bool IsIdle() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Percent-encodes a text for use as a query value.
std::string UrlEscape(std::string_view text);

/// True for an http or https address that has a host and holds no space or control character.
bool IsWebAddress(std::string_view url);

}  // namespace Engine
