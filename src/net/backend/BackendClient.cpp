/*
 * Sends a player's calls to the backend through a transport and hands each typed result to a
 * callback. The public calls build a JSON body and pass it to Call, directly or through Update
 * when only success matters. A successful login stores the ticket, which Call attaches to the
 * requests made after it.
 */
#include "net/backend/BackendClient.h"

#include <nlohmann/json.hpp>

namespace Net {
namespace {

using Engine::HttpResponse;
using nlohmann::json;

// Parsing with exceptions off yields a discarded value for a body that is not JSON. `contains` is
// then false, and the report holds just the path and the status.
std::string ErrorReport(const char* path, const HttpResponse& response) {
    std::string report = std::string(path) + ": " + response.StatusText();
    const json body = json::parse(response.body, nullptr, false);
    if (body.contains("error") && body["error"].is_string()) report += " (" + body["error"].get<std::string>() + ")";
    return report;
}

}  // namespace

// `read` turns the parsed answer into a T and may throw; that becomes an error result instead of
// leaving the transport's callback. The user's callback runs outside the try, so its own
// exceptions are not taken for a malformed answer.
template <class T, class Reader>
void BackendClient::Call(const char* path, const json& body, Callback<T> callback, Reader read) {
    // The path is captured as a bare pointer, so it must outlive the request, as the BackendPath
    // constants do.
    const auto interpret = [path, read](const HttpResponse& response) -> BackendResult<T> {
        if (!response.Ok()) return {std::nullopt, ErrorReport(path, response)};
        try {
            return {read(json::parse(response.body)), {}};
        } catch (const std::exception&) {
            return {std::nullopt, std::string(path) + ": the answer is malformed"};
        }
    };
    // The `replace` handler swaps invalid UTF-8 for a replacement character, where the default
    // would throw. The ticket is the one held now: a call sent before the login is answered goes
    // out with the old or empty one.
    transport->Send({path, body.dump(-1, ' ', false, json::error_handler_t::replace), ticket},
                    [interpret, callback](const HttpResponse& response) { callback(interpret(response)); });
}

void BackendClient::Update(const char* path, const json& body, Confirmation callback) {
    // The answer's content is ignored, yet it must still be valid JSON, such as the server's empty
    // object.
    Call(path, body, std::move(callback), [](const json&) { return std::monostate{}; });
}

void BackendClient::LoginWithCustomId(const std::string& customId, bool createAccount, Callback<LoginResult> callback) {
    const json body = {{"titleId", titleId}, {"customId", customId}, {"createAccount", createAccount}};
    Call(BackendPath::Login, body, std::move(callback), [this](const json& answer) {
        auto login = answer.get<LoginResult>();
        // Read after the login record, so an answer with a bad record leaves the earlier ticket in
        // place.
        answer.at("ticket").get_to(ticket);
        return login;
    });
}

void BackendClient::GetTitleData(Callback<TitleData> callback) {
    Call(BackendPath::GetTitleData, json::object(), std::move(callback),
         [](const json& answer) { return answer.get<TitleData>(); });
}

void BackendClient::GetLeaderboard(const LeaderboardQuery& query, Callback<Leaderboard> callback) {
    Call(BackendPath::GetLeaderboard, json(query), std::move(callback),
         [](const json& answer) { return answer.get<Leaderboard>(); });
}

void BackendClient::UpdateStatistic(const std::string& statistic, int value, Confirmation callback) {
    Update(BackendPath::UpdateStatistic, {{"statistic", statistic}, {"value", value}}, std::move(callback));
}

void BackendClient::UpdateDisplayName(const std::string& name, Confirmation callback) {
    Update(BackendPath::UpdateDisplayName, {{"displayName", name}}, std::move(callback));
}

void BackendClient::UpdateAvatarUrl(const std::string& url, Confirmation callback) {
    Update(BackendPath::UpdateAvatarUrl, {{"avatarUrl", url}}, std::move(callback));
}

void BackendClient::LinkAccount(LinkKind kind, const std::string& token, bool force, Confirmation callback) {
    const char* path = kind == LinkKind::Social ? BackendPath::LinkSocial : BackendPath::LinkGamesService;
    Update(path, {{"token", token}, {"force", force}}, std::move(callback));
}

void BackendClient::GetPage(const std::string& target, Engine::HttpCallback callback) {
    // The request has no body, which is how the server tells a page from a call.
    transport->Send({target}, std::move(callback));
}

}  // namespace Net
