#include "net/backend/HttpFront.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <openssl/ssl.h>

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "net/backend/BackendApi.h"
#include "net/backend/RequestDeadlines.h"

namespace Net {
namespace {

/// The most that a request's body may hold. The headers have a connection's memory, twice this, and the library
/// answers longer ones itself.
constexpr std::size_t RequestByteLimit = 8192;
/// A connection that sends nothing for this long is closed, even in the middle of a request or a TLS handshake.
constexpr unsigned IdleSecondsLimit = 5;
/// The threads each wait on all of their connections at once, so an idle or slow client holds none of them.
constexpr unsigned ThreadCount = 4;

/// Checks that the key belongs to the certificate, so that a bad file is named in words before any port is taken.
void CheckCertificate(const HttpFrontOptions& options) {
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    if (!context || SSL_CTX_use_certificate_chain_file(context.get(), options.certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(context.get(), options.privateKey.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(context.get()) != 1) {
        throw std::runtime_error(fmt::format("cannot use the certificate \"{}\" with the key \"{}\"",
                                             options.certificate.string(), options.privateKey.string()));
    }
}

std::string AddressOf(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    if (!info || !info->client_addr) return "unknown";
    std::array<char, INET6_ADDRSTRLEN> text{};
    const sockaddr* address = info->client_addr;
    const void* bytes = address->sa_family == AF_INET6
                            ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr)
                            : static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(address)->sin_addr);
    return inet_ntop(address->sa_family, bytes, text.data(), text.size()) ? text.data() : "unknown";
}

/// What the library's callbacks need.
struct Backstage {
    BackendApi& api;
    RequestDeadlines deadlines{HttpFront::RequestTimeLimit};
};

/// Each connection's request is on the clock from the moment it is accepted until it has arrived whole.
void NotifyConnection(void* backstage, MHD_Connection* connection, void** socketContext,
                      MHD_ConnectionNotificationCode code) {
    RequestDeadlines& deadlines = static_cast<Backstage*>(backstage)->deadlines;
    if (code == MHD_CONNECTION_NOTIFY_CLOSED) {
        deadlines.Forget(reinterpret_cast<RequestDeadlines::Ticket>(std::exchange(*socketContext, nullptr)));
        return;
    }
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
    if (info) *socketContext = reinterpret_cast<void*>(deadlines.Watch(info->connect_fd));
}

void RequestArrived(Backstage& backstage, MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    if (info) backstage.deadlines.Forget(reinterpret_cast<RequestDeadlines::Ticket>(info->socket_context));
}

/// One request as it arrives. The library parses the target, and the backend wants it as it was sent.
struct Exchange {
    std::string target;
    std::string body{};
    bool started = false;
};

void* BeginExchange(void*, const char* uri, MHD_Connection*) {
    return std::make_unique<Exchange>(Exchange{uri ? uri : ""}).release();
}

void EndExchange(void*, MHD_Connection*, void** context, MHD_RequestTerminationCode) {
    std::unique_ptr<Exchange> ended(static_cast<Exchange*>(*context));
    *context = nullptr;
}

MHD_Result Reply(MHD_Connection* connection, const Engine::HttpResponse& answer) {
    const std::unique_ptr<MHD_Response, decltype(&MHD_destroy_response)> response(
        MHD_create_response_from_buffer(answer.body.size(), const_cast<char*>(answer.body.data()),
                                        MHD_RESPMEM_MUST_COPY),
        MHD_destroy_response);
    if (!response) return MHD_NO;
    const bool json = answer.body.starts_with('{') || answer.body.starts_with('[');
    MHD_add_response_header(response.get(), MHD_HTTP_HEADER_CONTENT_TYPE, json ? "application/json" : "text/plain");
    // One request to a connection: a client that wants another connects again, and counts again.
    MHD_add_response_header(response.get(), MHD_HTTP_HEADER_CONNECTION, "close");
    return MHD_queue_response(connection, static_cast<unsigned>(answer.status), response.get());
}

std::string BearerTicket(MHD_Connection* connection) {
    constexpr std::string_view Bearer = "Bearer ";
    const char* header = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_AUTHORIZATION);
    const std::string_view authorization = header ? header : "";
    return authorization.starts_with(Bearer) ? std::string(authorization.substr(Bearer.size())) : "";
}

/// The library calls this once the headers are in, once for each piece of the body, and once more at its end.
MHD_Result Serve(void* backstage, MHD_Connection* connection, const char*, const char* method, const char*,
                 const char* upload, std::size_t* uploadSize, void** context) try {
    Exchange& exchange = *static_cast<Exchange*>(*context);
    if (!std::exchange(exchange.started, true)) {
        const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
        // Hanging up at once costs an oversized request nothing more than its headers.
        return length && std::strtoull(length, nullptr, 10) > RequestByteLimit ? MHD_NO : MHD_YES;
    }
    if (*uploadSize > 0) {
        if (exchange.body.size() + *uploadSize > RequestByteLimit) return MHD_NO;
        exchange.body.append(upload, *uploadSize);
        *uploadSize = 0;
        return MHD_YES;
    }
    RequestArrived(*static_cast<Backstage*>(backstage), connection);
    const std::string_view verb = method;
    if (verb != MHD_HTTP_METHOD_GET && verb != MHD_HTTP_METHOD_POST) {
        return Reply(connection, {405, R"({"error":"only GET and POST are served"})", "Method Not Allowed"});
    }
    BackendRequest request{std::move(exchange.target), std::move(exchange.body), BearerTicket(connection),
                           AddressOf(connection)};
    return Reply(connection, static_cast<Backstage*>(backstage)->api.Handle(request));
} catch (const std::exception& error) {
    Engine::Log::Warning("Backend dropped a connection: {}", error.what());
    return MHD_NO;
}

sockaddr_in ListenAddress(const HttpFrontOptions& options) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(options.port);
    if (inet_pton(AF_INET, options.bindAddress.c_str(), &address.sin_addr) != 1) {
        throw std::runtime_error(fmt::format("cannot listen on TCP {}: not an IPv4 address", options.bindAddress));
    }
    return address;
}

}  // namespace

class HttpFront::Listener {
public:
    Listener(BackendApi& api, const HttpFrontOptions& options) : backstage{api} {
        const bool secure = !options.certificate.empty() || !options.privateKey.empty();
        if (secure) {
            CheckCertificate(options);
            certificate = Engine::Files::Read(options.certificate).value_or("");
            key = Engine::Files::Read(options.privateKey).value_or("");
        }
        sockaddr_in address = ListenAddress(options);
        // Not the library's epoll mode: there a TLS handshake that waits for its client keeps a thread spinning.
        unsigned flags = MHD_USE_POLL_INTERNAL_THREAD;
        if (secure) flags |= MHD_USE_TLS;
        // Without MHD_OPTION_LISTENING_ADDRESS_REUSE the port is taken with SO_REUSEADDR alone: a second server on it
        // fails instead of silently taking half the requests.
        std::vector<MHD_OptionItem> settings = {
            {MHD_OPTION_THREAD_POOL_SIZE, ThreadCount, nullptr},
            {MHD_OPTION_CONNECTION_LIMIT, HttpFront::ConnectionLimit, nullptr},
            {MHD_OPTION_PER_IP_CONNECTION_LIMIT, HttpFront::ConnectionsPerAddress, nullptr},
            {MHD_OPTION_CONNECTION_TIMEOUT, IdleSecondsLimit, nullptr},
            {MHD_OPTION_CONNECTION_MEMORY_LIMIT, static_cast<intptr_t>(2 * RequestByteLimit), nullptr},
            {MHD_OPTION_SOCK_ADDR, 0, &address},
            {MHD_OPTION_URI_LOG_CALLBACK, reinterpret_cast<intptr_t>(&BeginExchange), nullptr},
            {MHD_OPTION_NOTIFY_COMPLETED, reinterpret_cast<intptr_t>(&EndExchange), nullptr},
            {MHD_OPTION_NOTIFY_CONNECTION, reinterpret_cast<intptr_t>(&NotifyConnection), &backstage},
        };
        if (secure) {
            settings.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, certificate.data()});
            settings.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, key.data()});
            settings.push_back({MHD_OPTION_HTTPS_PRIORITIES, 0, const_cast<char*>(TlsVersions)});
        }
        settings.push_back({MHD_OPTION_END, 0, nullptr});
        daemon.reset(MHD_start_daemon(flags, options.port, nullptr, nullptr, &Serve, &backstage, MHD_OPTION_ARRAY,
                                      settings.data(), MHD_OPTION_END));
        if (!daemon)
            throw std::runtime_error(fmt::format("cannot listen on TCP {}:{}", options.bindAddress, options.port));
        const MHD_DaemonInfo* bound = MHD_get_daemon_info(daemon.get(), MHD_DAEMON_INFO_BIND_PORT);
        port = bound ? bound->port : options.port;
    }

    std::uint16_t port = 0;

private:
    static constexpr char TlsVersions[] = "NORMAL:-VERS-ALL:+VERS-TLS1.3:+VERS-TLS1.2";

    std::string certificate;
    std::string key;
    /// Outlives the library's threads, which call on it.
    Backstage backstage;
    std::unique_ptr<MHD_Daemon, decltype(&MHD_stop_daemon)> daemon{nullptr, MHD_stop_daemon};
};

HttpFront::HttpFront(BackendApi& api, const HttpFrontOptions& options)
    : listener(std::make_unique<Listener>(api, options)) {}

HttpFront::~HttpFront() = default;

std::uint16_t HttpFront::Port() const {
    return listener->port;
}

}  // namespace Net
