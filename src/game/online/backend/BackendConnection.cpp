/*
 * Opens the game's backend on first use and routes requests to it. `Client` builds one client,
 * over HTTP when the options name a server and otherwise over a backend inside the process, and
 * `BeginFrame` polls it. `DeviceId` reads or makes the id that the login uses, and leaves word of
 * a damaged one for `DamagedDeviceId`.
 */
#include "game/online/backend/BackendConnection.h"

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Version.h"
#include "engine/device/Http.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/WhileAlive.h"
#include "game/online/OnlineSettings.h"
#include "net/ServerAddress.h"
#include "net/backend/BackendApi.h"
#include "net/backend/Secrets.h"

namespace Quorval {
namespace {

// A `std::runtime_error` inside the outer block ends in a null result. Only a damaged database
// gets a second try, and only one. The settings load before both blocks, so an exception from
// there goes to the caller.
std::shared_ptr<Net::BackendApi> OpenEmbeddedBackend() {
    const std::filesystem::path folder = Runtime::Options().dataFolder / "backend";
    const auto settings = Net::BackendSettings::Load(folder, std::string(Version()));
    try {
        try {
            return std::make_shared<Net::BackendApi>(folder, settings);
        } catch (const Sqlite::Error& error) {
            if (!error.IsCorruption()) throw;
            // It holds only a name and a rating, which the lobby reports again.
            Log::Warning("The local backend's database is damaged and is set aside: {}", error.what());
            Files::SetAside(folder / "backend.db");
            return std::make_shared<Net::BackendApi>(folder, settings);
        }
    } catch (const std::runtime_error& error) {
        // Such as a full disk: the game goes on offline, and its start-up tells the player why.
        Log::Error("The local backend cannot be opened: {}", error.what());
        return nullptr;
    }
}

// No value means that the latest `DeviceId` call found no damage; an empty path means that the
// damaged file could not be moved.
std::optional<std::filesystem::path>& DeviceIdDamage() {
    static std::optional<std::filesystem::path> damage;
    return damage;
}

std::unique_ptr<Net::BackendTransport> OpenTransport() {
    const std::string& server = Runtime::Options().server;
    if (server.empty()) return std::make_unique<Net::InProcessBackendTransport>(OpenEmbeddedBackend());
    const auto address = Net::ServerAddress::Parse(server);
    if (!address) throw std::invalid_argument("not a server address: " + server);
    return std::make_unique<Net::HttpBackendTransport>(address->BackendUrl());
}

}  // namespace

Net::BackendClient& BackendConnection::Client() {
    // If opening the transport throws, `client` stays null and the next call tries again.
    if (!client) client = std::make_unique<Net::BackendClient>(OpenTransport(), OnlineSettings::Instance().titleId);
    return *client;
}

std::string BackendConnection::DeviceId() {
    const std::filesystem::path file = Runtime::Options().dataFolder / "device-id";
    std::string fresh = Net::Secrets::RandomToken();
    DeviceIdDamage().reset();
    std::error_code missing;
    // A link is not followed here, so one whose target is gone still counts as a kept id and is
    // not overwritten as on a first run. A status that cannot be read is treated the same way.
    if (std::filesystem::symlink_status(file, missing).type() != std::filesystem::file_type::not_found) {
        // Whatever follows the digits is ignored, such as the line end that an editor adds.
        std::string kept = Files::Read(file).value_or("").substr(0, fresh.size());
        // `kept` is already cut to a new token's length, so the counts match only if it is that
        // long and all hex digits. A short or unreadable file counts as damaged.
        const bool intact =
            std::ranges::count_if(kept, [](unsigned char c) { return std::isxdigit(c); }) == std::ssize(fresh);
        if (intact) return kept;
        // Whoever has the old id has the account, so the file is kept for the player to mend.
        try {
            const std::filesystem::path aside = Files::SetAside(file);
            DeviceIdDamage() = aside;
            Log::Warning(
                "The device id is damaged and was set aside as {}. This installation now plays on a new "
                "account; a mended id put back in {} brings the old one back.",
                aside.string(), file.string());
        } catch (const std::exception& failure) {
            Log::Error("The device id is damaged and cannot be set aside, so this run plays on a new account: {}",
                       failure.what());
            DeviceIdDamage() = std::filesystem::path();
            // Returning here skips the write below, which would replace the damaged file.
            return fresh;
        }
    }
    Files::WriteAtomically(file, fresh);
    return fresh;
}

const std::optional<std::filesystem::path>& BackendConnection::DamagedDeviceId() {
    return DeviceIdDamage();
}

void BackendConnection::Fetch(const Tracked& owner, const std::string& address, HttpCallback callback) {
    if (address.starts_with('/')) {
        // The client is given no owner, so the callback is guarded here; `Http` takes the owner
        // itself.
        Client().GetPage(address, WhileAlive(owner, std::move(callback)));
    } else {
        Use<Http>().Get(owner, address, std::move(callback));
    }
}

void BackendConnection::FetchUserProfile(const Tracked& owner, const std::string& playerId, HttpCallback callback) {
    const OnlineSettings& settings = OnlineSettings::Instance();
    const std::string address =
        fmt::format("{}{}?code={}&id={}", settings.profileServer, Net::BackendPath::GetUserProfile,
                    UrlEscape(OnlineSettings::ProfileAccessCode()), UrlEscape(playerId));
    Fetch(owner, address, std::move(callback));
}

void BackendConnection::BeginFrame() {
    if (client) client->Poll();
}

}  // namespace Quorval
