#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>

namespace Net {

/// Hangs up, on a thread of its own, on each connection whose request has not arrived whole within the limit of its
/// start, however steadily it trickles in.
///
/// It keeps its own descriptor of each socket, so that the number that it shuts down can never have been handed to
/// another file meanwhile; shutting the socket down makes its owner see the end of it and close it.
class RequestDeadlines {
public:
    /// Names one watched connection; 0 is none.
    using Ticket = std::uintptr_t;

    explicit RequestDeadlines(std::chrono::milliseconds limit);
    RequestDeadlines(const RequestDeadlines&) = delete;
    RequestDeadlines& operator=(const RequestDeadlines&) = delete;
    ~RequestDeadlines();

    /// Starts the clock of a socket just accepted. 0 when it cannot be watched, as when no descriptor is left: then it
    /// has been shut down at once.
    Ticket Watch(int socket);
    /// The request has arrived whole, or the connection has closed: it is left alone from now on.
    void Forget(Ticket ticket);

    /// The connections being watched.
    std::size_t Count() const;

private:
    struct Watched {
        int socket = -1;
        std::chrono::steady_clock::time_point deadline;
    };

    void HangUpLate(const std::stop_token& stop);

    const std::chrono::milliseconds limit;
    mutable std::mutex mutex;
    std::condition_variable_any changed;
    /// By ticket, which is also the order of their deadlines.
    std::map<Ticket, Watched> watched;
    Ticket lastTicket = 0;
    std::jthread watcher;
};

}  // namespace Net
