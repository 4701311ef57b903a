/*
 * Carries out HTTP requests on worker threads and hands the answers back on the thread that polls.
 * Send stores a job and queues a pointer to it; a worker takes the pointer, runs the transfer
 * without the lock and marks the job finished; Poll then removes the job and calls its callback.
 * Poll also abandons jobs that are past their deadline, so both answers and timeouts depend on its
 * being called regularly. One mutex guards the queue, the finished flags and the handing over of
 * connections.
 */
#include "engine/core/HttpClient.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

namespace Engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// Connecting cannot be broken off, so this also bounds how long closing the client can take.
constexpr std::chrono::milliseconds ConnectLimit{3000};

// A worker fills in the response without the lock; setting `finished` under the lock is what hands
// it to Poll.
struct Job {
    HttpRequest request;
    HttpCallback callback;
    SteadyClock::time_point deadline;
    HttpResponse response{};
    // Atomic because the transfer reads it without the mutex.
    std::atomic<bool> abandoned = false;
    std::unique_ptr<httplib::Client> connection{};
    bool finished = false;
};

/// Where the path begins: the origin is everything before it.
std::size_t PathStart(std::string_view url) {
    return std::min(url.find_first_of("/?#", url.find("://") + 3), url.size());
}

std::unique_ptr<httplib::Client> PrepareConnection(const HttpRequest& request) {
    if (!IsWebAddress(request.url)) return nullptr;
    auto client = std::make_unique<httplib::Client>(request.url.substr(0, PathStart(request.url)));
    if (!client->is_valid()) return nullptr;
    client->set_connection_timeout(std::min(ConnectLimit, request.timeLimit));
    // This limits each wait for data, not the whole transfer; the job's deadline, checked in Poll,
    // does that.
    client->set_read_timeout(request.timeLimit);
    client->set_write_timeout(request.timeLimit);
    client->set_tcp_nodelay(true);
    // The path is sent as it stands, so whoever builds the URL escapes its parts, as with
    // UrlEscape.
    client->set_url_encode(false);
    if (!request.bearerToken.empty()) client->set_bearer_token_auth(request.bearerToken);
    if (!request.trustedCertificates.empty()) client->set_ca_cert_path(request.trustedCertificates);
    return client;
}

HttpResponse Transfer(httplib::Client& client, const Job& job) {
    const HttpRequest& request = job.request;
    httplib::Request message;
    message.method = request.body.empty() ? "GET" : "POST";
    message.path = request.url.substr(PathStart(request.url));
    if (!message.path.starts_with('/')) message.path.insert(0, 1, '/');
    message.body = request.body;
    if (!request.body.empty()) message.set_header("Content-Type", "application/json");

    std::string body;
    bool tooLarge = false;
    // Returning false makes the library break off the transfer. An answer of exactly the size
    // limit still passes.
    message.content_receiver = [&](const char* data, std::size_t size, std::uint64_t, std::uint64_t) {
        tooLarge = body.size() + size > request.sizeLimit;
        if (!tooLarge) body.append(data, size);
        return !tooLarge && !job.abandoned;
    };

    const httplib::Result result = client.send(message);
    // Our own reasons come first, since the library would report only a cancelled transfer.
    if (tooLarge) return {.reason = "the answer is too large"};
    // A body that runs until the connection closes looks complete even when we did the closing.
    if (job.abandoned) return {.reason = "timed out"};
    if (!result) return {.reason = httplib::to_string(result.error())};
    return {result->status, std::move(body), result->reason};
}

}  // namespace

struct HttpClient::State {
    std::mutex mutex;
    std::condition_variable_any wake;
    /// Every unanswered request, oldest first. Only the owner's thread adds and removes.
    std::list<Job> jobs;
    // Points into `jobs`, a list because its elements stay in place while others come and go.
    std::deque<Job*> waiting;
    std::size_t workerLimit = 1;
    // Keep this last: members are destroyed in reverse order, so the threads are stopped and
    // joined while the mutex and jobs they use still exist.
    std::vector<std::jthread> workers;

    void Work(const std::stop_token& stop) {
        // TLS writes to the socket by itself, and a peer that has gone would otherwise end the process.
        sigset_t brokenPipe;
        sigemptyset(&brokenPipe);
        sigaddset(&brokenPipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

        std::unique_lock lock(mutex);
        while (wake.wait(lock, stop, [this] { return !waiting.empty(); })) {
            Job& job = *waiting.front();
            waiting.pop_front();
            // Run takes the mutex itself, so it must be free here. The job stays valid, because
            // Poll removes only finished ones.
            lock.unlock();
            job.response = Run(job);
            lock.lock();
            job.finished = true;
        }
    }

    HttpResponse Run(Job& job) {
        // A job that ran out of time in the queue is never started, but still gets its answer.
        if (job.abandoned) return {.reason = "timed out"};
        try {
            auto connection = PrepareConnection(job.request);
            if (!connection) return {.reason = "not a web address"};
            {
                const std::lock_guard lock(mutex);
                job.connection = std::move(connection);
            }
            return Transfer(*job.connection, job);
        } catch (const std::exception& error) {
            return {.reason = error.what()};
        }
    }

    /// Call with the mutex held.
    static void Abandon(Job& job) {
        // The flag is set before the stop, so that a transfer woken by it reports a timeout and
        // not a connection error.
        job.abandoned = true;
        if (job.connection) job.connection->stop();
    }
};

HttpClient::HttpClient(int workerCount) : state(std::make_unique<State>()) {
    state->workerLimit = static_cast<std::size_t>(workerCount);
}

HttpClient::~HttpClient() {
    const std::lock_guard lock(state->mutex);
    // A stopped worker would still work through a queue that is not empty. Callbacks of requests
    // left unanswered are never called.
    state->waiting.clear();
    for (Job& job : state->jobs) State::Abandon(job);
}

void HttpClient::Send(HttpRequest request, HttpCallback callback) {
    // Time spent waiting for a worker counts towards the limit.
    const auto deadline = SteadyClock::now() + request.timeLimit;
    const std::lock_guard lock(state->mutex);
    state->waiting.push_back(&state->jobs.emplace_back(std::move(request), std::move(callback), deadline));
    // Threads start on demand: with a limit of 4, a second one is made only when a request is sent
    // while another is unanswered.
    if (state->workers.size() < std::min(state->workerLimit, state->jobs.size())) {
        state->workers.emplace_back([shared = state.get()](const std::stop_token& stop) { shared->Work(stop); });
    }
    state->wake.notify_one();
}

// Answers at most as many jobs as there were at the start, so callbacks that send new requests
// cannot keep it going forever.
void HttpClient::Poll() {
    // One at a time, so that a callback which throws loses no other answer.
    for (std::size_t left = state->jobs.size(); left > 0; --left) {
        std::list<Job> answered;
        {
            const std::lock_guard lock(state->mutex);
            for (Job& job : state->jobs) {
                if (!job.finished && !job.abandoned && SteadyClock::now() > job.deadline) State::Abandon(job);
            }
            const auto finished = std::ranges::find_if(state->jobs, &Job::finished);
            if (finished == state->jobs.end()) return;
            // The job leaves the list, and the lock is released, before its callback runs; the
            // callback may therefore call Send, which takes the same mutex.
            answered.splice(answered.end(), state->jobs, finished);
        }
        answered.front().callback(answered.front().response);
    }
}

bool HttpClient::IsIdle() const {
    // Needs no lock on the owner's thread, the only one that changes the list. An answer not yet
    // polled still counts as work.
    return state->jobs.empty();
}

std::string UrlEscape(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        // Goes byte by byte, so "é" in UTF-8 becomes "%C3%A9".
        const bool plain = c < 0x80 && (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~');
        escaped += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

bool IsWebAddress(std::string_view url) {
    // PathStart relies on the "://" that this check establishes.
    if (!url.starts_with("http://") && !url.starts_with("https://")) return false;
    const bool hasHost = PathStart(url) > url.find("://") + 3;
    return hasHost && std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

}  // namespace Engine
