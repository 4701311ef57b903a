/*
 * Pairs a map of duplicated sockets with one thread that sleeps until the earliest deadline and
 * shuts down whatever is overdue. A connection leaves the map either through its owner or through
 * that thread, and whichever comes first closes the duplicate. One mutex guards the map and the
 * ticket counter.
 */
#include "net/backend/RequestDeadlines.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Net {

RequestDeadlines::RequestDeadlines(std::chrono::milliseconds limit)
    : limit(limit), watcher([this](const std::stop_token& stop) { HangUpLate(stop); }) {}

RequestDeadlines::~RequestDeadlines() {
    watcher.request_stop();
    // The loop below walks the map without the lock, so the thread must have ended first.
    watcher.join();
    for (const auto& [ticket, each] : watched) close(each.socket);
}

RequestDeadlines::Ticket RequestDeadlines::Watch(int socket) {
    const int ours = fcntl(socket, F_DUPFD_CLOEXEC, 0);
    if (ours < 0) {
        shutdown(socket, SHUT_RDWR);
        return 0;
    }
    const std::scoped_lock lock(mutex);
    // Ticket and deadline are taken under one lock, so a higher ticket never has an earlier
    // deadline and the map's first entry is the next one due.
    const Ticket ticket = ++lastTicket;
    watched.emplace(ticket, Watched{ours, std::chrono::steady_clock::now() + limit});
    if (watched.size() == 1) changed.notify_one();
    return ticket;
}

void RequestDeadlines::Forget(Ticket ticket) {
    if (ticket == 0) return;
    const std::scoped_lock lock(mutex);
    if (const auto found = watched.find(ticket); found != watched.end()) {
        close(found->second.socket);
        watched.erase(found);
    }
}

std::size_t RequestDeadlines::Count() const {
    const std::scoped_lock lock(mutex);
    return watched.size();
}

void RequestDeadlines::HangUpLate(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
        const auto now = std::chrono::steady_clock::now();
        while (!watched.empty() && watched.begin()->second.deadline <= now) {
            shutdown(watched.begin()->second.socket, SHUT_RDWR);
            close(watched.begin()->second.socket);
            watched.erase(watched.begin());
        }
        if (watched.empty()) {
            changed.wait(lock, stop, [&] { return !watched.empty(); });
        } else {
            // A copy, since the entry may be forgotten while the lock is let go.
            const auto next = watched.begin()->second.deadline;
            // The predicate never holds, so only the deadline or a stop ends this wait.
            changed.wait_until(lock, stop, next, [] { return false; });
        }
    }
}

}  // namespace Net
