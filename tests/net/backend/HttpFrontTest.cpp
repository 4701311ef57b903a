/*
 * Runs a real HttpFront on loopback and checks what it serves, whom it hangs up on and when. The
 * fixture stacks a temporary folder, a BackendApi and the front, and tests replace the front with
 * emplace to change its certificate or backend. Well-behaved traffic comes from BackendTestPlayer
 * and Fetch. RawSocket plays the peers that stay silent, stall or send without end. Some sockets
 * connect from other loopback addresses, because the front limits connections per address.
 */
#include "net/backend/HttpFront.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <poll.h>

#include "engine/core/Files.h"
#include "net/backend/BackendApi.h"
#include "net/backend/ProbePages.h"
#include "tests/net/backend/BackendTestPlayer.h"

namespace Net {
namespace {

using namespace std::chrono_literals;

// Makes a deleter type out of a C function: the constant converts to the function pointer, which
// is then called. The deleter holds no data of its own, and the object is freed on every way out.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

/// Writes a key and its self-signed certificate for "localhost" into one file.
void WriteCertificate(const std::filesystem::path& file) {
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const Owned<X509, X509_free> certificate(X509_new());
    // This name belongs to the certificate and must not be freed here.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    // Issuer and subject are the same, so a client that is given this file as its trusted
    // certificate can verify the server with it.
    X509_set_issuer_name(certificate.get(), name);
    // Validity begins a minute in the past, so that a certificate used at once is not taken as not
    // yet valid.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const Owned<BIO, BIO_free> out(BIO_new_file(file.c_str(), "w"));
    PEM_write_bio_X509(out.get(), certificate.get());
    // With no cipher given, the key is written unencrypted and can be loaded without a password.
    PEM_write_bio_PrivateKey(out.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
}

/// A bare TCP socket on loopback.
class RawSocket {
public:
    ~RawSocket() { close(descriptor); }

    /// From `source`, another loopback address, when one is given.
    bool Connect(std::uint16_t port, const char* source = nullptr) {
        if (source) {
            // Port 0 lets the kernel choose the local port, so many sockets can share one source
            // address.
            sockaddr_in from{AF_INET, 0, {}, {}};
            inet_pton(AF_INET, source, &from.sin_addr);
            if (bind(descriptor, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0) return false;
        }
        address.sin_port = htons(port);
        return connect(descriptor, Address(), sizeof address) == 0;
    }

    /// Whether the other end hangs up within the time. What it sends first, such as a TLS alert, is read and dropped.
    bool HungUpWithin(std::chrono::milliseconds time) const {
        const auto deadline = std::chrono::steady_clock::now() + time;
        while (true) {
            // Rounded up, so that a remainder below a millisecond still waits instead of becoming
            // 0. With a time of 0ms, poll just looks at what is there now.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd readable{descriptor, POLLIN, 0};
            if (poll(&readable, 1, static_cast<int>(std::max(left.count(), std::int64_t{0}))) <= 0) return false;
            std::array<char, 4096> dropped{};
            const ssize_t received = recv(descriptor, dropped.data(), dropped.size(), MSG_DONTWAIT);
            // 0 means an orderly close, and an error other than EAGAIN, such as a reset, counts as
            // hanging up too. After data the loop goes on, since the close may follow it.
            if (received == 0 || (received < 0 && errno != EAGAIN)) return true;
        }
    }

    /// Sends a TLS client's first message and never reads the answer, so the server's handshake waits for ever.
    void BeginHandshake(SSL_CTX* context) {
        const Owned<SSL, SSL_free> tls(SSL_new(context));
        BIO* outgoing = BIO_new(BIO_s_mem());
        // The TLS object takes over both memory buffers, so neither is freed here. The incoming
        // one is empty, so SSL_connect writes its first message to the other and then reports that
        // it wants to read.
        SSL_set_bio(tls.get(), BIO_new(BIO_s_mem()), outgoing);
        EXPECT_EQ(SSL_get_error(tls.get(), SSL_connect(tls.get())), SSL_ERROR_WANT_READ);
        char* hello = nullptr;
        const long size = BIO_get_mem_data(outgoing, &hello);
        // The bytes lie in the outgoing buffer, which lives only as long as tls, so they are sent
        // before it goes.
        EXPECT_TRUE(Send({hello, static_cast<std::size_t>(size)}));
    }

    /// Accepts connections and never answers them.
    std::uint16_t Listen() {
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(descriptor, Address(), size), 0);
        // There is no accept call: the kernel completes waiting connections by itself, so a client
        // connects and then hears nothing.
        listen(descriptor, 4);
        // Port 0 was bound, so the number that the kernel chose has to be read back.
        getsockname(descriptor, Address(), &size);
        return ntohs(address.sin_port);
    }

    // MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise SIGPIPE would end
    // the test process. A partial send counts as success.
    bool Send(std::string_view bytes) { return send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0; }

    /// Adds what has arrived to `text`, without waiting; false once the other end has hung up.
    bool Receive(std::string& text) const {
        std::array<char, 4096> buffer{};
        while (true) {
            const ssize_t received = recv(descriptor, buffer.data(), buffer.size(), MSG_DONTWAIT);
            // Data that came before the close is kept in the text even when the result is false.
            if (received > 0) text.append(buffer.data(), static_cast<std::size_t>(received));
            if (received == 0 || (received < 0 && errno != EAGAIN)) return false;
            if (received < 0) return true;
        }
    }

private:
    sockaddr* Address() { return reinterpret_cast<sockaddr*>(&address); }

    // The destructor closes this descriptor, so a socket has to stay where it was built: a copy
    // would close the same number again.
    int descriptor = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
};

Engine::HttpResponse Fetch(Engine::HttpRequest request) {
    Engine::HttpClient http;
    Engine::HttpResponse answer;
    http.Send(std::move(request), [&](const auto& response) { answer = response; });
    // The callback writes to a local variable, so the loop runs until the client is idle.
    for (; !http.IsIdle(); std::this_thread::yield()) http.Poll();
    return answer;
}

class HttpFrontTest : public testing::Test {
protected:
    std::string Url(const std::string& origin = "http://127.0.0.1") const {
        // The port is asked for at each call, since a front put in by emplace may listen on
        // another one.
        return origin + ":" + std::to_string(front->Port());
    }

    static BackendTestPlayer Connect(const std::string& url, const std::string& trusted = {}) {
        return BackendTestPlayer(std::make_unique<HttpBackendTransport>(url, trusted));
    }

    Engine::Files::TemporaryFolder folder;
    BackendApi api{folder.Path(), {}};
    // Declared last and so destroyed first, before the backend that it serves.
    std::optional<HttpFront> front{std::in_place, api, HttpFrontOptions{"127.0.0.1"}};
};

TEST_F(HttpFrontTest, PlayersSeeEachOtherAndOutliveARestart) {
    auto ann = Connect(Url()), bob = Connect(Url());
    ann.Join("Анна", 10);
    bob.Join("Bob", 20);
    EXPECT_EQ(bob.Board(), "0:Bob=20 1:Анна=10");

    const std::uint16_t port = front->Port();
    // The port is still in use, which has to be reported as an exception.
    EXPECT_THROW(HttpFront(api, {"127.0.0.1", port}), std::runtime_error);
    front.reset();
    EXPECT_FALSE(ann.Rate(25));

    BackendApi reopened(folder.Path(), {});
    // Takes the same port, because both players still hold the old URL. Bob's 20 below comes from
    // the folder, as he does not rate again.
    const HttpFront restarted(reopened, {"127.0.0.1", port});
    EXPECT_TRUE(ann.Rate(30));
    EXPECT_EQ(bob.Board(), "0:Анна=30 1:Bob=20");
}

TEST_F(HttpFrontTest, ClientVerifiesTheCertificate) {
    const std::filesystem::path pem = folder.Path() / "server.pem";
    // The file does not exist yet, so the front must refuse to start and not fall back to plain
    // HTTP.
    EXPECT_THROW(HttpFront(api, {"127.0.0.1", 0, pem, pem}), std::runtime_error);
    WriteCertificate(pem);
    front.emplace(api, HttpFrontOptions{"127.0.0.1", 0, pem, pem});

    EXPECT_EQ(Connect(Url("https://localhost"), pem).Login("Ann").error, "");
    EXPECT_FALSE(Connect(Url("https://localhost")).Login("Ann").value) << "not trusted";
    // It is the same server and a trusted certificate, but the certificate names just "localhost".
    EXPECT_FALSE(Connect(Url("https://127.0.0.1"), pem).Login("Ann").value) << "another name";
    EXPECT_FALSE(Connect(Url()).Login("Ann").value) << "not encrypted";
}

TEST_F(HttpFrontTest, HangsUpOnAnEndlessRequestWhileServingOthers) {
    RawSocket silent, flood;
    ASSERT_TRUE(silent.Connect(front->Port()));
    ASSERT_TRUE(flood.Connect(front->Port()));
    // The header line is never finished, so the request has no end of its own.
    flood.Send("GET / HTTP/1.1\r\nX: ");
    const std::string filler(1 << 16, 'x');
    int sent = 0;
    while (sent < 1000 && flood.Send(filler)) ++sent;
    // A thousand pieces of 64 KiB would be 62.5 MiB. Stopping earlier means that a send failed
    // because the front had hung up.
    EXPECT_LT(sent, 1000);
    EXPECT_EQ(Fetch({Url() + ProbePath::NoContent}).StatusText(), "204 No Content");
}

// Each of them used to hold one of a few workers until it timed out, and everyone else waited behind them.
TEST_F(HttpFrontTest, IdleAndHalfOpenConnectionsHoldUpNobodyElse) {
    const std::filesystem::path pem = folder.Path() / "server.pem";
    WriteCertificate(pem);
    front.emplace(api, HttpFrontOptions{"127.0.0.1", 0, pem, pem});

    const Owned<SSL_CTX, SSL_CTX_free> client(SSL_CTX_new(TLS_client_method()));
    std::vector<RawSocket> idle(HttpFront::ConnectionsPerAddress);
    for (std::size_t i = 0; i < idle.size(); ++i) {
        ASSERT_TRUE(idle[i].Connect(front->Port(), "127.0.0.2"));
        // Every second socket stops in the middle of a TLS handshake, and the others send nothing
        // at all.
        if (i % 2 == 1) idle[i].BeginHandshake(client.get());
    }
    EXPECT_EQ(Connect(Url("https://localhost"), pem).Login("Ann").error, "");
    // Had the login waited for them, they would have been hung up on by now.
    EXPECT_EQ(std::ranges::count_if(idle, [](const RawSocket& socket) { return socket.HungUpWithin(0ms); }), 0);
    EXPECT_TRUE(idle.front().HungUpWithin(30s)) << "an idle connection is closed in the end";
}

TEST_F(HttpFrontTest, OneAddressGetsOnlySoManyConnections) {
    std::vector<RawSocket> held(HttpFront::ConnectionsPerAddress + 1);
    for (RawSocket& socket : held) ASSERT_TRUE(socket.Connect(front->Port(), "127.0.0.3"));
    // The kernel takes every connection; the front closes the one too many as soon as it sees it. Its threads accept
    // side by side, so that need not be the last.
    const auto closed = [&] {
        return std::ranges::count_if(held, [](const RawSocket& socket) { return socket.HungUpWithin(0ms); });
    };
    // The wait ends at the first closed socket or after 5 s. The 10 ms check of the last socket
    // doubles as the pause between rounds.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (closed() == 0 && std::chrono::steady_clock::now() < deadline) held.back().HungUpWithin(10ms);
    EXPECT_EQ(closed(), 1);
    // Fetch comes from the default loopback address, which has its own count.
    EXPECT_EQ(Fetch({Url() + ProbePath::NoContent}).StatusText(), "204 No Content") << "another address";
}

// A request that kept sending, a byte every few seconds, used to hold its connection for as long as it liked.
TEST_F(HttpFrontTest, HangsUpOnARequestThatTricklesInAndServesOneThatArrivesInTime) {
    struct Case {
        std::string_view what;
        std::string start;
        /// Sent a piece at every step.
        std::string rest;
        // How many bytes of rest go out per step.
        std::size_t piece;
        bool served;
        RawSocket socket{};
        std::string answer{};
        // Empty while the connection is open; counted from the common start.
        std::optional<std::chrono::milliseconds> hungUpAfter{};
    };
    const std::string post = "POST /api/GetTitleData HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    // At a byte per 400 ms, the 100-byte body would take about 40 s and the header a little
    // longer. The third case sends its rest in five pieces, the last about 1.6 s after the start.
    Case cases[] = {
        {"headers a byte at a time", post, "X-Slow: " + std::string(100, 'x'), 1, false},
        {"a body a byte at a time", post + "Content-Length: 100\r\n\r\n", std::string(100, ' '), 1, false},
        {"slowly, but whole in time", fmt::format("GET {} HTTP/1.1\r\n", ProbePath::NoContent),
         "Host: 127.0.0.1\r\nX-Slow: xxxxxxxxxxxxxxxxxx\r\n\r\n", 10, true},
    };
    const auto start = std::chrono::steady_clock::now();
    for (Case& each : cases) {
        ASSERT_TRUE(each.socket.Connect(front->Port()));
        each.socket.Send(each.start);
    }
    const auto over = [&] {
        return std::ranges::all_of(cases, [](const Case& each) { return each.hungUpAfter.has_value(); });
    };
    // Three seconds beyond the limit leave room for a late close, and a front that never hangs up
    // fails the checks below without hanging the test.
    for (std::size_t sent = 0; !over() && std::chrono::steady_clock::now() < start + HttpFront::RequestTimeLimit + 3s;
         sent += 1) {
        for (Case& each : cases) {
            if (each.hungUpAfter) continue;
            // Reading comes first, so that a close is noticed before more is sent. Once rest has
            // run out, the socket sends nothing and just waits for the other end.
            if (!each.socket.Receive(each.answer))
                each.hungUpAfter =
                    std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
            else if (sent * each.piece < each.rest.size())
                each.socket.Send(std::string_view(each.rest).substr(sent * each.piece, each.piece));
        }
        // The pace of the sender, which no honest client keeps up for long.
        std::this_thread::sleep_for(400ms);
    }
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // This holds for the served request as well: its connection too must be closed by the end
        // of the loop.
        ASSERT_TRUE(each.hungUpAfter.has_value());
        if (each.served) {
            EXPECT_THAT(each.answer, testing::StartsWith("HTTP/1.1 204"));
        } else {
            // The slow ones are cut off without an answer, not even an error status.
            EXPECT_EQ(each.answer, "");
            EXPECT_LE(*each.hungUpAfter, HttpFront::RequestTimeLimit + 1s);
        }
    }
}

TEST_F(HttpFrontTest, TheBackendSeesWhereARequestComesFrom) {
    BackendApi strict(folder.Path() / "strict", {.newAccountsPerHour = 1});
    front.emplace(strict, HttpFrontOptions{"127.0.0.1"});
    EXPECT_EQ(Connect(Url()).Login("Ann").error, "");
    // Bob is refused only if the front passes on the sender's address, because accounts made
    // without one are not counted.
    EXPECT_THAT(Connect(Url()).Login("Bob").error, testing::HasSubstr("429 Too Many Requests"));
}

TEST_F(HttpFrontTest, ClientKeepsToItsLimits) {
    EXPECT_EQ(Fetch({.url = Url() + ProbePath::Lorem, .sizeLimit = 100}).reason, "the answer is too large");
    EXPECT_EQ(Fetch({"file:///etc/passwd"}).reason, "not a web address");
    RawSocket mute;
    // The connection succeeds but no answer follows, so it is the client's own time limit that
    // ends the request.
    EXPECT_FALSE(Fetch({.url = "http://127.0.0.1:" + std::to_string(mute.Listen()), .timeLimit = 50ms}).Arrived());
}

}  // namespace
}  // namespace Net
