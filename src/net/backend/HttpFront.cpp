#include "net/backend/HttpFront.h"

#include <thread>

#include "engine/core/Log.h"
#include "net/backend/BackendApi.h"
#include "net/backend/BoundedStream.h"

namespace Net {
namespace {

constexpr std::size_t RequestByteLimit = 8192;
constexpr std::chrono::seconds RequestTimeLimit{5};
/// Workers mostly wait for their clients; many of them keep a few slow ones from holding up the rest.
constexpr std::size_t WorkerCount = 32;

using TlsContext = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

TlsContext LoadCertificate(const HttpFrontOptions& options) {
    if (options.certificate.empty() && options.privateKey.empty()) return {nullptr, SSL_CTX_free};
    TlsContext context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    if (!context || SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION) != 1 ||
        SSL_CTX_use_certificate_chain_file(context.get(), options.certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(context.get(), options.privateKey.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(context.get()) != 1) {
        throw std::runtime_error(fmt::format("cannot use the certificate \"{}\" with the key \"{}\"",
                                             options.certificate.string(), options.privateKey.string()));
    }
    return context;
}

void Answer(BackendApi& api, const httplib::Request& request, httplib::Response& response) {
    constexpr std::string_view Bearer = "Bearer ";
    const std::string authorization = request.get_header_value("Authorization");
    const std::string ticket = authorization.starts_with(Bearer) ? authorization.substr(Bearer.size()) : "";
    const Engine::HttpResponse answer = api.Handle({request.target, request.body, ticket});
    response.status = answer.status;
    response.set_content(
        answer.body, answer.body.starts_with('{') || answer.body.starts_with('[') ? "application/json" : "text/plain");
}

/// Takes away the ways in which a small request could cost much memory or time.
void Simplify(httplib::Request& request) {
    request.ranges.clear();
    request.headers.erase("Content-Encoding");
    request.headers.erase("Accept-Encoding");
    request.headers.erase("Content-Type");
}

}  // namespace

class HttpFront::Listener : private httplib::Server {
public:
    Listener(BackendApi& api, const HttpFrontOptions& options) : tls(LoadCertificate(options)) {
        const Handler handler = [&api](const auto& request, auto& response) { Answer(api, request, response); };
        Get("/.*", handler);
        Post("/.*", handler);
        set_logger([](const httplib::Request&, const httplib::Response& response) {
            // The backend logs its own refusals, and those have a body.
            if (response.status < 400 || !response.body.empty()) return;
            Engine::Log::Warning("Backend refused a malformed HTTP request with status {}", response.status);
        });
        new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(WorkerCount).release(); };
        Bind(options);

        thread = std::jthread([this] {
            listen_after_bind();
            ended = true;
        });
        // A stop that comes before the loop has started would be lost.
        while (!is_running() && !ended) std::this_thread::yield();
    }

    ~Listener() override {
        stop();
        thread.join();
    }

    std::uint16_t port = 0;

private:
    void Bind(const HttpFrontOptions& options) {
        set_tcp_nodelay(true);
        // Not the library's SO_REUSEPORT, under which a second server would silently take half the requests.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        int bound = options.port;
        if (bound == 0) {
            bound = bind_to_any_port(options.bindAddress);
        } else if (!bind_to_port(options.bindAddress, bound)) {
            bound = -1;
        }
        if (bound < 0) {
            throw std::runtime_error(fmt::format("cannot listen on TCP {}:{}", options.bindAddress, options.port));
        }
        port = static_cast<std::uint16_t>(bound);
        ::listen(svr_sock_, SOMAXCONN);  // The library queues only five connections.
    }

    bool process_and_close_socket(socket_t socket) override {
        BoundedStream stream(socket, tls.get(), RequestByteLimit, RequestTimeLimit);
        if (svr_sock_ == INVALID_SOCKET) return false;  // Stopping: whoever is still queued is turned away.
        try {
            bool closed = false;
            return process_request(stream, true, closed, Simplify);
        } catch (const std::exception& error) {
            Engine::Log::Warning("Backend dropped a connection: {}", error.what());
            return false;
        }
    }

    TlsContext tls;
    std::atomic<bool> ended = false;
    std::jthread thread;
};

HttpFront::HttpFront(BackendApi& api, const HttpFrontOptions& options)
    : listener(std::make_unique<Listener>(api, options)) {}

HttpFront::~HttpFront() = default;

std::uint16_t HttpFront::Port() const {
    return listener->port;
}

}  // namespace Net
