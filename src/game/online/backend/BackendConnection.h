#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Module.h"
#include "game/framework/Namespaces.h"
#include "net/backend/BackendClient.h"

namespace Quorval {

/// The game's one line to its backend: the server named on the command line, or else one inside the process.
class BackendConnection : public Module {
public:
    Net::BackendClient& Client();

    /// The secret that owns this installation's account. It is made on first use and kept in the data folder.
    static std::string DeviceId();
    /// Once `DeviceId` has found the kept one damaged: where it set that aside, or an empty path when it could not.
    static const std::optional<std::filesystem::path>& DamagedDeviceId();

    /// An address that begins with '/' is a page of our own server; any other is fetched from the web.
    /// The callback runs in a later frame, unless its owner has been destroyed by then.
    void Fetch(const Tracked& owner, const std::string& address, HttpCallback callback);
    /// Asks the profile server for the progress that it keeps for a player.
    void FetchUserProfile(const Tracked& owner, const std::string& playerId, HttpCallback callback);

private:
    void BeginFrame() override;

    std::unique_ptr<Net::BackendClient> client;
};

}  // namespace Quorval
