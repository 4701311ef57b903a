#pragma once

#include <deque>
#include <memory>

#include "engine/core/HttpClient.h"
#include "net/backend/BackendProtocol.h"

namespace Net {

class BackendApi;

/// Carries requests to a backend in the order sent. Answers come only from `Poll`, never from inside `Send`.
class BackendTransport {
public:
    virtual ~BackendTransport() = default;

    virtual void Send(BackendRequest request, Engine::HttpCallback callback) = 0;
    virtual void Poll() = 0;
    /// No request is waiting for its answer.
    virtual bool IsIdle() const = 0;
};

/// Reaches a backend in the same process, without a socket or a thread.
class InProcessBackendTransport : public BackendTransport {
public:
    /// Without a backend, as when its file cannot be opened, no request gets an answer.
    explicit InProcessBackendTransport(std::shared_ptr<BackendApi> api) : api(std::move(api)) {}

    void Send(BackendRequest request, Engine::HttpCallback callback) override;
    void Poll() override;
    bool IsIdle() const override { return answers.empty(); }

private:
    std::shared_ptr<BackendApi> api;
    std::deque<std::pair<Engine::HttpResponse, Engine::HttpCallback>> answers;
};

/// Reaches a quorval-server. Over HTTPS the server's certificate must be trusted and name its host.
class HttpBackendTransport : public BackendTransport {
public:
    /// `trustedCertificates` names a file to use in place of the system's certificates.
    explicit HttpBackendTransport(std::string baseUrl, std::string trustedCertificates = {})
        : baseUrl(std::move(baseUrl)), trustedCertificates(std::move(trustedCertificates)) {}

    void Send(BackendRequest request, Engine::HttpCallback callback) override;
    void Poll() override { http.Poll(); }
    bool IsIdle() const override { return http.IsIdle(); }

private:
    std::string baseUrl;
    std::string trustedCertificates;
    Engine::HttpClient http;
};

}  // namespace Net
