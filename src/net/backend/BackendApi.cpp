/*
 * Answers backend requests, each of which enters through Handle. A request without a body is a
 * page and is served without the store; one with a body is a call, parsed as JSON and run under
 * the store's lock. Login hands out a ticket, and the other calls need one to find their account.
 * Code further down reports trouble by throwing, and Handle turns each kind of exception into an
 * error status.
 */
#include "net/backend/BackendApi.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/ShownText.h"
#include "net/backend/ProbePages.h"
#include "net/backend/Secrets.h"

namespace Net {
namespace {

using Engine::HttpResponse;
using nlohmann::json;
namespace Log = Engine::Log;

constexpr std::size_t MaxBodyBytes = 4096;
// The custom id is all that a login shows to prove whose account it is, so a short one is refused.
constexpr std::size_t MinCustomIdBytes = 16;
constexpr std::size_t MaxNameBytes = 128;
constexpr std::size_t MaxUrlBytes = 512;

struct Status {
    int code;
    const char* reason;
};

constexpr Status BadRequest{400, "Bad Request"};
constexpr Status Unauthorized{401, "Unauthorized"};
constexpr Status Forbidden{403, "Forbidden"};
constexpr Status NotFound{404, "Not Found"};
constexpr Status Conflict{409, "Conflict"};
constexpr Status TooManyRequests{429, "Too Many Requests"};
constexpr Status ServerError{500, "Internal Server Error"};

/// Its text goes to the log and to the client, so it never quotes the request.
struct Refusal : std::runtime_error {
    Refusal(Status status, const std::string& why) : std::runtime_error(why), status(status) {}
    Status status;
};

// The "error" key is the one that the client's ErrorReport looks for.
HttpResponse Refuse(Status status, const std::string& why) {
    Log::Warning("Backend refused a request: {}", why);
    return {status.code, json{{"error", why}}.dump(), status.reason};
}

// Lengths count bytes, not characters. The test takes unsigned chars, so the bytes of non-ASCII
// UTF-8 text, 0x80 and above, do not pass for control characters. A missing key or a value that is
// no string throws a JSON exception, which Handle answers with 400.
std::string ReadText(const json& body, const char* key, std::size_t minBytes, std::size_t maxBytes) {
    auto text = body.at(key).get<std::string>();
    const bool hasControl = std::ranges::any_of(text, [](unsigned char c) { return c < ' ' || c == 0x7F; });
    if (hasControl || text.size() < minBytes || text.size() > maxBytes) {
        throw Refusal(BadRequest, fmt::format("{} must be {} to {} bytes of plain text", key, minBytes, maxBytes));
    }
    return text;
}

void RequireRating(const std::string& statistic) {
    if (statistic != RatingStatistic) throw Refusal(NotFound, "no such statistic");
}

// Decodes percent escapes, so "%2F" becomes "/". A "%" with fewer than two characters after it is
// kept as it is, and so is "+".
std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = text[i];
        if (byte == '%' && i + 2 < text.size()) {
            std::from_chars(&text[i + 1], &text[i + 2] + 1, byte, 16);
            i += 2;
        }
        plain += static_cast<char>(byte);
    }
    return plain;
}

// Wrapping the query in "&" lets one search find a key at any place and only as a whole name. For
// "code=a&id=7F" the text is "&code=a&id=7F&", the marker "&id=" matches, and the value runs to
// the next "&". The value is unescaped only after it is cut out, so an escaped "&" does not end
// it. A missing key gives an empty string, and the first of two equal keys wins.
std::string QueryValue(std::string_view query, std::string_view key) {
    const std::string pairs = fmt::format("&{}&", query);
    const std::string marker = fmt::format("&{}=", key);
    const std::size_t found = pairs.find(marker);
    if (found == std::string::npos) return {};
    const std::size_t start = found + marker.size();
    return Unescape(std::string_view(pairs).substr(start, pairs.find('&', start) - start));
}

// Runs within the constructor's initializer list, so that the folder exists before the store opens
// its file.
std::filesystem::path PrepareStoreFile(const std::filesystem::path& dataFolder) {
    Engine::Files::CreateFolder(dataFolder);
    return dataFolder / "backend.db";
}

}  // namespace

// The parameter `settings` has been moved from by the time newAccounts is built, hence
// `this->settings`. This relies on the member being declared before newAccounts.
BackendApi::BackendApi(const std::filesystem::path& dataFolder, BackendSettings settings, AccountVerifier verifier)
    : profileFolder(dataFolder / "profiles"),
      settings(std::move(settings)),
      verifier(std::move(verifier)),
      store(PrepareStoreFile(dataFolder)),
      newAccounts(this->settings.newAccountsPerHour, std::chrono::hours(1)) {}

HttpResponse BackendApi::Handle(const BackendRequest& request) {
    const std::string_view target = request.target;
    const std::string_view path = target.substr(0, target.find('?'));
    try {
        // The minimum covers a target without "?": there path.size() + 1 would lie past the end
        // and substr would throw. For "/a?id=7" the path has 2 characters and the query starts at
        // 3.
        if (request.body.empty()) return GetPage(path, target.substr(std::min(path.size() + 1, target.size())));
        if (request.body.size() > MaxBodyBytes) return Refuse(BadRequest, "the body is too large");
        const json body = json::parse(request.body);
        // Taken after parsing, so malformed bodies do not hold up other threads. It guards both
        // the store and newAccounts, which must not be used by two threads at once. Pages run
        // without it and read only constant members and files.
        const std::lock_guard lock(storeMutex);
        return {200, Call(path, body, request).dump(), "OK"};
    } catch (const Refusal& refusal) {
        return Refuse(refusal.status, refusal.what());
    } catch (const std::invalid_argument& error) {
        return Refuse(BadRequest, error.what());
    } catch (const json::exception&) {
        return Refuse(BadRequest, "the body is malformed");
    } catch (const std::exception& error) {
        // The details go to the log only; the client gets a fixed text.
        Log::Error("Backend failure: {}", error.what());
        return Refuse(ServerError, "the server could not do it");
    }
}

HttpResponse BackendApi::GetPage(std::string_view path, std::string_view query) const {
    if (path == BackendPath::GetUserProfile) return {200, GetUserProfile(query), "OK"};
    if (auto page = FindProbePage(path)) return *page;
    throw Refusal(NotFound, "no such page");
}

std::string BackendApi::GetUserProfile(std::string_view query) const {
    // With no access code set, the page is closed to everyone. Without that first test, a request
    // lacking "code" would be compared as empty against an empty setting.
    if (settings.profileAccessCode.empty() || !Secrets::Equal(QueryValue(query, "code"), settings.profileAccessCode)) {
        throw Refusal(Forbidden, "wrong access code for profiles");
    }
    // The id names a file, so nothing that could lead out of the folder may pass.
    const std::string id = QueryValue(query, "id");
    if (id.empty() || !std::ranges::all_of(id, [](unsigned char c) { return std::isxdigit(c); })) {
        throw Refusal(BadRequest, "not a player id");
    }
    // Most players have no profile here, and that is no error.
    return Engine::Files::Read(profileFolder / (id + ".json")).value_or("{}");
}

json BackendApi::Call(std::string_view path, const json& body, const BackendRequest& request) {
    // Login comes before the ticket check because it is the call that hands out tickets.
    if (path == BackendPath::Login) return Login(body, request.address);

    const std::optional<AccountId> account = store.AccountOf(request.ticket);
    if (!account) throw Refusal(Unauthorized, "no valid ticket");
    if (path == BackendPath::GetTitleData) return settings.titleData;
    if (path == BackendPath::GetLeaderboard) {
        const auto query = body.get<LeaderboardQuery>();
        RequireRating(query.statistic);
        return store.GetLeaderboard(*account, query);
    }
    // The remaining paths change something and answer with an empty object. Unknown paths end here
    // too, so they get 404 only with a valid ticket and 401 without one.
    Update(path, *account, body);
    return json::object();
}

json BackendApi::Login(const json& body, const std::string& address) {
    if (body.at("titleId").get<std::string>() != settings.titleId) throw Refusal(NotFound, "no such title");
    const std::string customId = ReadText(body, "customId", MinCustomIdBytes, MaxNameBytes);
    // A full server still lets existing players in: the limit only clears the permission to
    // create.
    const bool mayCreate = body.at("createAccount").get<bool>() && store.AccountCount() < settings.maxAccounts;
    // Take stands last because it spends from the allowance. Logins to existing accounts never
    // reach it, nor do requests from within the process, whose address is empty.
    if (mayCreate && !address.empty() && !store.HasAccount(customId) && !newAccounts.Take(address)) {
        throw Refusal(TooManyRequests, "too many new accounts from this address; try again later");
    }
    const auto session = store.Login(customId, mayCreate);
    if (!session) throw Refusal(Forbidden, "no such account, and none may be made");

    Log::Info("Player {} logged in", session->login.playerId);
    json answer = session->login;
    // The ticket is added by hand, as the wire form of LoginResult does not hold it.
    answer["ticket"] = session->ticket;
    return answer;
}

void BackendApi::Update(std::string_view path, AccountId account, const json& body) {
    if (path == BackendPath::UpdateStatistic) {
        RequireRating(body.at("statistic").get<std::string>());
        store.SetRating(account, ReadInteger(body, "value", INT_MIN, INT_MAX));
    } else if (path == BackendPath::UpdateDisplayName) {
        const std::string name = ReadText(body, "displayName", 1, MaxNameBytes);
        if (!Engine::ShownText::IsFitName(name))
            throw Refusal(BadRequest, "displayName holds characters that a name may not show");
        store.SetDisplayName(account, name);
    } else if (path == BackendPath::UpdateAvatarUrl) {
        const std::string url = ReadText(body, "avatarUrl", 0, MaxUrlBytes);
        // An empty URL skips the check and is stored as it is.
        if (!url.empty() && !Engine::IsWebAddress(url)) throw Refusal(BadRequest, "avatarUrl is not a web address");
        store.SetAvatarUrl(account, url);
    } else if (path == BackendPath::LinkSocial) {
        Link(account, LinkKind::Social, body);
    } else if (path == BackendPath::LinkGamesService) {
        Link(account, LinkKind::GamesService, body);
    } else {
        throw Refusal(NotFound, "no such call");
    }
}

void BackendApi::Link(AccountId account, LinkKind kind, const json& body) {
    const std::string token = ReadText(body, "token", 1, MaxBodyBytes);
    // Without a verifier the result is empty, which the next line refuses just like a token that
    // nobody vouches for.
    const auto external = verifier ? verifier(kind, token) : std::nullopt;
    if (!external) throw Refusal(Forbidden, "the account to link cannot be verified");
    if (!store.Link(account, kind, *external, body.at("force").get<bool>())) {
        throw Refusal(Conflict, "that account is linked to another player");
    }
}

}  // namespace Net
