/*
 * Delivers backend answers through callbacks. In process, the backend handles the request during
 * Send and the answer waits in a queue for Poll; over HTTP both steps are left to the client.
 */
#include "net/backend/BackendTransport.h"

#include "net/backend/BackendApi.h"

namespace Net {

void InProcessBackendTransport::Send(BackendRequest request, Engine::HttpCallback callback) {
    Engine::HttpResponse answer = api ? api->Handle(request) : Engine::HttpResponse{0, {}, "no backend"};
    answers.emplace_back(std::move(answer), std::move(callback));
}

void InProcessBackendTransport::Poll() {
    // What a callback asks for is answered by the next poll, as over a network.
    for (std::size_t due = answers.size(); due > 0 && !answers.empty(); --due) {
        // Taken off the queue before the callback runs, because the callback may itself call Send
        // or Poll.
        const auto [response, callback] = std::move(answers.front());
        answers.pop_front();
        callback(response);
    }
}

void HttpBackendTransport::Send(BackendRequest request, Engine::HttpCallback callback) {
    http.Send({.url = baseUrl + request.target,
               .body = std::move(request.body),
               .bearerToken = std::move(request.ticket),
               .trustedCertificates = trustedCertificates},
              std::move(callback));
}

}  // namespace Net
