#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "net/backend/BackendTypes.h"

namespace Net {

/// One request to the backend, whichever way it travels. A call has a JSON body; a page has none.
struct BackendRequest {
    /// The path with its query, escaped as in an address.
    std::string target;
    std::string body{};
    std::string ticket{};
    /// Where it came from, as the front saw it; empty when it comes from within the process.
    std::string address{};
};

namespace BackendPath {
inline constexpr char Login[] = "/api/LoginWithCustomId";
inline constexpr char GetTitleData[] = "/api/GetTitleData";
inline constexpr char GetLeaderboard[] = "/api/GetLeaderboard";
inline constexpr char UpdateStatistic[] = "/api/UpdateStatistic";
inline constexpr char UpdateDisplayName[] = "/api/UpdateDisplayName";
inline constexpr char UpdateAvatarUrl[] = "/api/UpdateAvatarUrl";
inline constexpr char LinkSocial[] = "/api/LinkSocialAccount";
inline constexpr char LinkGamesService[] = "/api/LinkGamesServiceAccount";
inline constexpr char GetUserProfile[] = "/api/GetUserProfile";
}  // namespace BackendPath

/// The whole number under `key`; throws `std::invalid_argument` when it is anything else or lies outside the range.
int ReadInteger(const nlohmann::json& object, const char* key, int min, int max);

// The wire form of the records, under the names that the JSON library looks for. Reading throws on a bad field.
void to_json(nlohmann::json& json, const PlayerProfile& profile);
void from_json(const nlohmann::json& json, PlayerProfile& profile);
void to_json(nlohmann::json& json, const LoginResult& login);
void from_json(const nlohmann::json& json, LoginResult& login);
void to_json(nlohmann::json& json, const LeaderboardEntry& entry);
void from_json(const nlohmann::json& json, LeaderboardEntry& entry);
void to_json(nlohmann::json& json, const LeaderboardQuery& query);
void from_json(const nlohmann::json& json, LeaderboardQuery& query);

}  // namespace Net
