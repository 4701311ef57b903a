#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>

#include "engine/core/HttpClient.h"
#include "net/backend/AddressAllowance.h"
#include "net/backend/BackendProtocol.h"
#include "net/backend/BackendSettings.h"
#include "net/backend/BackendStore.h"

namespace Net {

/// Asks the outside service whose token this is; nothing when the service does not vouch for it.
using AccountVerifier = std::function<std::optional<ExternalAccount>(LinkKind kind, const std::string& token)>;

/// Checks each request and answers it from the store. Knows no sockets; any thread may call it.
class BackendApi {
public:
    /// Keeps "backend.db" in the folder. Without a verifier every account link is refused.
    BackendApi(const std::filesystem::path& dataFolder, BackendSettings settings, AccountVerifier verifier = {});

    /// Never throws: a refusal is logged and answered with an error status and {"error": why}.
    Engine::HttpResponse Handle(const BackendRequest& request);

private:
    Engine::HttpResponse GetPage(std::string_view path, std::string_view query) const;
    std::string GetUserProfile(std::string_view query) const;
    nlohmann::json Call(std::string_view path, const nlohmann::json& body, const BackendRequest& request);
    nlohmann::json Login(const nlohmann::json& body, const std::string& address);
    void Update(std::string_view path, AccountId account, const nlohmann::json& body);
    void Link(AccountId account, LinkKind kind, const nlohmann::json& body);

    const std::filesystem::path profileFolder;
    const BackendSettings settings;
    const AccountVerifier verifier;
    std::mutex storeMutex;
    BackendStore store;
    AddressAllowance newAccounts;
};

}  // namespace Net
