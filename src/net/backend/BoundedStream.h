#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <memory>

namespace Net {

/// One accepted connection, plain or TLS, which may send only so many bytes and live only so long.
///
/// The library's own streams read header lines of any length and number, and renew their timeout with every byte, so
/// one client could fill the memory or hold a worker for ever.
class BoundedStream : public httplib::Stream {
public:
    /// Takes the socket over. `tlsContext` is null for plain HTTP.
    BoundedStream(socket_t socket, SSL_CTX* tlsContext, std::size_t byteLimit, std::chrono::milliseconds timeLimit);
    BoundedStream(const BoundedStream&) = delete;
    BoundedStream& operator=(const BoundedStream&) = delete;
    ~BoundedStream() override;

    ssize_t read(char* data, size_t size) override;
    ssize_t write(const char* data, size_t size) override;
    bool is_readable() const override { return bytesLeft > 0; }
    bool is_writable() const override { return true; }
    socket_t socket() const override { return descriptor; }
    // The backend tells players apart by ticket, never by address.
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}

private:
    /// Repeats a read or write that would block until it gets somewhere or the time is up.
    template <class Attempt>
    ssize_t Retry(short plainEvent, Attempt attempt);

    socket_t descriptor;
    std::unique_ptr<SSL, decltype(&SSL_free)> tls{nullptr, SSL_free};
    bool secure;
    std::size_t bytesLeft;
    std::chrono::steady_clock::time_point deadline;
    /// The library reads its lines a byte at a time.
    std::array<char, 2048> buffer{};
    std::string_view unread;
};

}  // namespace Net
