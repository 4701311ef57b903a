/*
 * Reads and writes a client's socket under one deadline and one budget of received bytes. The
 * socket is non-blocking: each attempt goes through Retry, which waits in poll for no longer than
 * the time that is left. Reads are served from a buffer that is refilled only when empty.
 */
#include "net/backend/BoundedStream.h"

#include <fcntl.h>
#include <poll.h>

namespace Net {

BoundedStream::BoundedStream(socket_t socket, SSL_CTX* tlsContext, std::size_t byteLimit,
                             std::chrono::milliseconds timeLimit)
    : descriptor(socket),
      secure(tlsContext != nullptr),
      bytesLeft(byteLimit),
      deadline(std::chrono::steady_clock::now() + timeLimit) {
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) | O_NONBLOCK);
    if (secure) tls.reset(SSL_new(tlsContext));
    if (!tls) return;
    SSL_set_fd(tls.get(), descriptor);
    SSL_set_accept_state(tls.get());  // The first read does the handshake.
}

BoundedStream::~BoundedStream() {
    if (tls) SSL_shutdown(tls.get());
    close(descriptor);
}

template <class Attempt>
ssize_t BoundedStream::Retry(short plainEvent, Attempt attempt) {
    // SSL_new can fail in the constructor, and then there is nothing to read or write through.
    if (secure && !tls) return -1;
    while (true) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return -1;
        // SSL_get_error also looks at the thread's error queue, where an old entry would make a
        // mere wait look fatal.
        ERR_clear_error();
        const ssize_t result = attempt();
        if (result > 0) return result;

        pollfd waitFor{descriptor, plainEvent, 0};
        if (secure) {
            const int error = SSL_get_error(tls.get(), static_cast<int>(result));
            if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) return -1;
            // TLS may need to read in order to write, or the reverse, so OpenSSL picks the event
            // and not the caller.
            waitFor.events = error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT;
        } else if (result == 0 || (errno != EAGAIN && errno != EINTR)) {
            return -1;
        }
        poll(&waitFor, 1, static_cast<int>(left.count()));
    }
}

ssize_t BoundedStream::read(char* data, size_t size) {
    if (unread.empty()) {
        if (bytesLeft == 0) return -1;
        // A limit of 3000 allows at most 2048 bytes, then 952 after a full first read, and then
        // refills fail.
        const std::size_t room = std::min(buffer.size(), bytesLeft);
        const ssize_t received = Retry(POLLIN, [&]() -> ssize_t {
            return secure ? SSL_read(tls.get(), buffer.data(), static_cast<int>(room))
                          : recv(descriptor, buffer.data(), room, 0);
        });
        if (received < 0) return -1;
        unread = {buffer.data(), static_cast<std::size_t>(received)};
        bytesLeft -= unread.size();
    }
    const std::size_t count = unread.copy(data, size);
    unread.remove_prefix(count);
    return static_cast<ssize_t>(count);
}

ssize_t BoundedStream::write(const char* data, size_t size) {
    std::size_t written = 0;
    while (written < size) {
        // The offset stays put while Retry repeats, as SSL_write wants the same arguments again
        // after a wait.
        const ssize_t sent = Retry(POLLOUT, [&]() -> ssize_t {
            return secure ? SSL_write(tls.get(), data + written, static_cast<int>(size - written))
                          : send(descriptor, data + written, size - written, MSG_NOSIGNAL);
        });
        if (sent < 0) return -1;
        written += static_cast<std::size_t>(sent);
    }
    return static_cast<ssize_t>(size);
}

}  // namespace Net
