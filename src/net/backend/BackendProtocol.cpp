/*
 * Converts the backend's records to and from JSON, for client and server alike, so both sides
 * share one set of key names. Nested records go through the same functions: a login or leaderboard
 * entry holds a profile. Reading is strict, as a missing key or wrong type throws, while integers
 * also pass through ReadInteger for their range.
 */
#include "net/backend/BackendProtocol.h"

#include <fmt/format.h>

#include <climits>
#include <nlohmann/json.hpp>

namespace Net {

// Fractional numbers are refused even when whole in value, so 2.0 fails. An absent key throws the
// JSON library's own exception instead of `std::invalid_argument`. In range, the final conversion
// loses nothing; 4294967297, which could turn into 1 as a 32-bit int, is stopped before it.
int ReadInteger(const nlohmann::json& object, const char* key, int min, int max) {
    const nlohmann::json& value = object.at(key);
    // Compared as a double, so that a huge unsigned number cannot wrap into the range.
    if (!value.is_number_integer() || value.get<double>() < min || value.get<double>() > max) {
        throw std::invalid_argument(fmt::format("{} must be a whole number from {} to {}", key, min, max));
    }
    return value.get<int>();
}

void to_json(nlohmann::json& json, const PlayerProfile& profile) {
    json = {{"displayName", profile.displayName}, {"avatarUrl", profile.avatarUrl}};
}

// A throw midway leaves the record partly filled. Callers that use `get` lose nothing by it, since
// the half-read record is dropped with the exception.
void from_json(const nlohmann::json& json, PlayerProfile& profile) {
    json.at("displayName").get_to(profile.displayName);
    json.at("avatarUrl").get_to(profile.avatarUrl);
}

void to_json(nlohmann::json& json, const LoginResult& login) {
    json = {{"playerId", login.playerId}, {"profile", login.profile}};
}

void from_json(const nlohmann::json& json, LoginResult& login) {
    json.at("playerId").get_to(login.playerId);
    json.at("profile").get_to(login.profile);
}

void to_json(nlohmann::json& json, const LeaderboardEntry& entry) {
    json = {{"position", entry.position},
            {"playerId", entry.playerId},
            {"statValue", entry.statValue},
            {"profile", entry.profile}};
}

void from_json(const nlohmann::json& json, LeaderboardEntry& entry) {
    // With INT_MAX shut out, position + 1 still fits an int.
    entry.position = ReadInteger(json, "position", 0, INT_MAX - 1);
    json.at("playerId").get_to(entry.playerId);
    entry.statValue = ReadInteger(json, "statValue", INT_MIN, INT_MAX);
    json.at("profile").get_to(entry.profile);
}

void to_json(nlohmann::json& json, const LeaderboardQuery& query) {
    json = {{"statistic", query.statistic},          {"friendsOnly", query.friendsOnly},
            {"aroundPlayer", query.aroundPlayer},    {"startPosition", query.startPosition},
            {"maxResults", query.maxResults},        {"includeSocialFriends", query.includeSocialFriends},
            {"includeAvatars", query.includeAvatars}};
}

// Every field must be present, as none falls back to a default. On the server a missing one is
// answered as a malformed body, while a number out of range gets ReadInteger's message, which
// names the key and the limits.
void from_json(const nlohmann::json& json, LeaderboardQuery& query) {
    json.at("statistic").get_to(query.statistic);
    json.at("friendsOnly").get_to(query.friendsOnly);
    json.at("aroundPlayer").get_to(query.aroundPlayer);
    query.startPosition = ReadInteger(json, "startPosition", 0, INT_MAX);
    // Zero rows is refused, and the upper limit bounds how many a single query can ask for.
    query.maxResults = ReadInteger(json, "maxResults", 1, LeaderboardQuery::MaxRows);
    json.at("includeSocialFriends").get_to(query.includeSocialFriends);
    json.at("includeAvatars").get_to(query.includeAvatars);
}

}  // namespace Net
