/*
 * Builds the backend's settings in layers: the struct's defaults, then the keys that backend.json
 * holds, then the game's own version where the file names none. Load does the file work and puts
 * the file's path into what it throws, while Read checks the parsed document key by key.
 */
#include "net/backend/BackendSettings.h"

#include <fmt/format.h>

#include <climits>
#include <fstream>
#include <nlohmann/json.hpp>

#include "net/backend/BackendProtocol.h"

namespace Net {
namespace {

BackendSettings Read(const nlohmann::json& document) {
    if (!document.is_object()) throw std::invalid_argument("expected an object");
    BackendSettings settings;
    for (const auto& [key, value] : document.items()) {
        if (key == "titleId") {
            value.get_to(settings.titleId);
        } else if (key == "titleData") {
            value.get_to(settings.titleData);
        } else if (key == "profileAccessCode") {
            value.get_to(settings.profileAccessCode);
        } else if (key == "maxAccounts") {
            settings.maxAccounts = ReadInteger(document, "maxAccounts", 0, INT_MAX);
        } else if (key == "newAccountsPerHour") {
            settings.newAccountsPerHour = ReadInteger(document, "newAccountsPerHour", 0, INT_MAX);
        } else {
            // A misspelt key stops the load here instead of quietly leaving its default in force.
            throw std::invalid_argument(fmt::format("unknown key \"{}\"", key));
        }
    }
    return settings;
}

}  // namespace

BackendSettings BackendSettings::Load(const std::filesystem::path& dataFolder, const std::string& gameVersion) {
    const std::filesystem::path file = dataFolder / "backend.json";
    BackendSettings settings;
    try {
        if (std::filesystem::exists(file)) settings = Read(nlohmann::json::parse(std::ifstream(file)));
    } catch (const nlohmann::json::parse_error& error) {
        // The library's own message quotes the text, which may be the access code.
        throw std::runtime_error(fmt::format("{}: not valid JSON at byte {}", file.string(), error.byte));
    } catch (const std::exception& error) {
        // parse_error also derives from std::exception, so its handler has to stay above this one.
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
    // try_emplace keeps an AppVersions entry that the file supplied; assigning here would
    // overwrite the operator's list.
    settings.titleData.try_emplace(AppVersionsKey, gameVersion);
    return settings;
}

}  // namespace Net
