/*
 * One `Describe` per message lists its fields, and runs with a `Writer` to encode and with a
 * `Reader` to decode and check. `Encode` puts the type before the fields and the length before
 * both. `Decode` walks the frames of a packet and gives each body a reader of its own, so a
 * malformed body does not upset the frames after it. The order of the calls in a `Describe` is the
 * wire format, so changing it changes the protocol.
 */
#include "net/rooms/wire/Protocol.h"

#include "net/rooms/wire/Codec.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace Net::Wire {
namespace {

constexpr std::size_t MaxFilterLength = 1024;
// One block for each player id from 0 to `MaxPlayerId`, less one because the ids count from 0.
constexpr int MaxViewId = (MaxPlayerId + 1) * ViewIdsPerBlock - 1;

/// A `T` to fill or a `const T` to write.
template <class Given, class T>
concept Is = std::same_as<std::remove_const_t<Given>, T>;

// Limits the length only, where `NickName` also has the reader check that the text is fit to be
// shown.
void Name(auto& io, auto& name) {
    io.Text(name, MaxNameLength);
}
void NickName(auto& io, auto& name) {
    io.Name(name, MaxNameLength);
}
// Lets `NoPlayer` through, so code that needs a real player must check for it.
void PlayerId(auto& io, auto& id) {
    io.Number(id, NoPlayer, MaxPlayerId);
}
void ViewId(auto& io, auto& id) {
    io.Number(id, 1, MaxViewId);
}
void Seats(auto& io, auto& count) {
    io.Number(count, 1, MaxRoomPlayers);
}

// `Joined` and `PlayerEntered` call this overload, so it has to be declared above them.
void Describe(auto& io, Is<Player> auto& m) {
    PlayerId(io, m.id);
    NickName(io, m.nickName);
    io.Field(m.properties);
}

void Describe(auto& io, Is<Hello> auto& m) {
    io.Field(m.protocol);
    Name(io, m.gameVersion);
}

void Describe(auto& io, Is<Ping> auto& m) {
    io.Field(m.clientTime);
}

void Describe(auto& io, Is<JoinLobby> auto& m) {
    Name(io, m.lobby);
}

void Describe(auto& io, Is<CreateRoom> auto& m) {
    Name(io, m.options.name);
    Name(io, m.options.lobby);
    Seats(io, m.options.maxPlayers);
    io.Field(m.options.isOpen);
    io.Field(m.options.isVisible);
    io.Field(m.options.properties);
    io.List(m.options.lobbyKeys, MaxPropertyCount, [&](auto& key) { io.Name(key, MaxPropertyKey); });
}

void Describe(auto& io, Is<JoinRoom> auto& m) {
    Name(io, m.name);
}

void Describe(auto& io, Is<JoinRandomRoom> auto& m) {
    Name(io, m.lobby);
    io.Text(m.filter, MaxFilterLength);
    Seats(io, m.maxPlayers);
}

// Without fields the body is the type alone: `LeaveRoom` is sixth counting from 0, so its frame is
// the bytes 01 06.
void Describe(auto&, Is<LeaveRoom> auto&) {}

void Describe(auto& io, Is<ClaimMaster> auto& m) {
    PlayerId(io, m.replacedId);
}

void Describe(auto& io, Is<Kick> auto& m) {
    PlayerId(io, m.playerId);
}

void Describe(auto& io, Is<HandOver> auto& m) {
    PlayerId(io, m.playerId);
}

void Describe(auto& io, Is<PlayerUpdate> auto& m) {
    PlayerId(io, m.playerId);
    NickName(io, m.nickName);
    io.Field(m.changes);
}

void Describe(auto& io, Is<RoomUpdate> auto& m) {
    io.Field(m.isOpen);
    io.Field(m.isVisible);
    io.Field(m.changes);
}

void Describe(auto& io, Is<Call> auto& m) {
    PlayerId(io, m.senderId);
    // The second argument is the highest value the reader accepts. A route added after `Player`
    // must be named here, or calls that use it are refused.
    io.Choice(m.route, Route::Player);
    // Written for every route, even those that do not go to a single player, since the layout does
    // not depend on `route`.
    PlayerId(io, m.receiverId);
    ViewId(io, m.viewId);
    Name(io, m.name);
    io.Field(m.arguments);
}

void Describe(auto& io, Is<Spawn> auto& m) {
    ViewId(io, m.viewId);
    PlayerId(io, m.ownerId);
    Name(io, m.path);
    io.Field(m.position);
    io.Field(m.rotation);
    io.Field(m.data);
}

void Describe(auto& io, Is<Despawn> auto& m) {
    ViewId(io, m.viewId);
}

void Describe(auto& io, Is<State> auto& m) {
    ViewId(io, m.viewId);
    io.Field(m.values);
}

void Describe(auto& io, Is<Welcome> auto& m) {
    Name(io, m.region);
    io.Field(m.hubTime);
}

void Describe(auto& io, Is<Pong> auto& m) {
    io.Field(m.clientTime);
    io.Field(m.hubTime);
}

void Describe(auto& io, Is<RoomList> auto& m) {
    io.List(m.rooms, MaxListedRooms, [&](auto& room) {
        Name(io, room.name);
        // The range starts at 1, so a single room listed with no players makes the reader refuse
        // the whole list.
        Seats(io, room.playerCount);
        Seats(io, room.maxPlayers);
        io.Field(room.isOpen);
    });
}

void Describe(auto& io, Is<Joined> auto& m) {
    // Unlike `PlayerId` this refuses `NoPlayer`: whoever has joined has an id of at least 1.
    io.Number(m.playerId, 1, MaxPlayerId);
    io.Field(m.clockOrigin);
    Name(io, m.room.name);
    Seats(io, m.room.maxPlayers);
    io.Field(m.room.isOpen);
    io.Field(m.room.isVisible);
    PlayerId(io, m.room.masterId);
    io.Field(m.room.properties);
    io.List(m.room.players, MaxRoomPlayers, [&](auto& player) { Describe(io, player); });
}

void Describe(auto& io, Is<JoinFailed> auto& m) {
    io.Choice(m.error, JoinError::BadOptions);
}

void Describe(auto&, Is<Left> auto&) {}

void Describe(auto& io, Is<PlayerEntered> auto& m) {
    Describe(io, m.player);
}

void Describe(auto& io, Is<PlayerLeft> auto& m) {
    PlayerId(io, m.playerId);
    PlayerId(io, m.masterId);
}

void Describe(auto& io, Is<MasterChanged> auto& m) {
    PlayerId(io, m.masterId);
}

// The body is built first because its length goes in front and itself varies in size. No limit is
// checked here; a body that is too long is refused by the side that decodes it.
template <class Message>
Bytes Encode(const Message& message) {
    constexpr std::size_t usualSize = 96;
    Bytes body;
    body.reserve(usualSize);
    Writer writer(body);
    writer.Count(message.index());
    std::visit([&](const auto& fields) { Describe(writer, fields); }, message);

    Bytes frame;
    frame.reserve(body.size() + sizeof(int));
    Writer(frame).Count(body.size());
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

// The fold compares `type` with every index and describes the one alternative that matches. An
// unknown type fails the reader and reads as 0, so the first alternative is filled from empty
// input and then dropped. Bytes left over after the last field also make the message malformed.
template <class Message, std::size_t... Index>
std::optional<Message> DecodeBody(ByteSpan body, std::index_sequence<Index...>) {
    Reader reader(body);
    const std::size_t type = reader.Count(sizeof...(Index) - 1);
    Message message;
    ((type == Index ? Describe(reader, message.template emplace<Index>()) : void()), ...);
    if (reader.Failed() || !reader.AtEnd()) return std::nullopt;
    return message;
}

// A body that is too long or malformed is handed over as nothing, and reading goes on at the next
// frame. A bad or cut-off length leaves no way to find the next frame: `handle` gets nothing once,
// and the whole packet counts as read. When `handle` answers false, the message it was just given
// is included in the count.
template <class Message>
std::size_t Decode(ByteSpan packet, std::size_t maxBytes, const std::function<bool(std::optional<Message>)>& handle) {
    constexpr auto types = std::make_index_sequence<std::variant_size_v<Message>>();
    Reader frames(packet);
    while (!frames.AtEnd()) {
        const ByteSpan body = frames.Take(frames.Count(MaxPacketBytes));
        if (!handle(body.size() <= maxBytes ? DecodeBody<Message>(body, types) : std::nullopt)) break;
    }
    return packet.size() - frames.Left();
}

}  // namespace

Bytes EncodeRequest(const Request& request) {
    return Encode(request);
}

Bytes EncodeEvent(const Event& event) {
    return Encode(event);
}

// Requests have a tighter limit than events: a body of 9,000 bytes exceeds 8,192 and is skipped
// undecoded.
std::size_t DecodeRequests(ByteSpan packet, const std::function<bool(std::optional<Request>)>& handle) {
    return Decode(packet, MaxRequestBytes, handle);
}

std::size_t DecodeEvents(ByteSpan packet, const std::function<bool(std::optional<Event>)>& handle) {
    return Decode(packet, MaxPacketBytes, handle);
}

// An empty name passes.
bool IsPlainName(std::string_view name) {
    return std::ranges::all_of(name, [](char c) { return c >= ' ' && c <= '~'; });
}

bool IsResourcePath(std::string_view path) {
    // Taking an unsigned char keeps `isalnum` within its domain, and the bound of 0x80 keeps out
    // letters that a locale might add. Dots are not allowed, so ".." cannot occur.
    const auto isAllowed = [](unsigned char c) {
        return c < 0x80 && (std::isalnum(c) || c == '/' || c == '_' || c == '-' || c == ' ');
    };
    return !path.empty() && !path.starts_with('/') && !path.ends_with('/') && path.find("//") == path.npos &&
           std::ranges::all_of(path, isAllowed);
}

}  // namespace Net::Wire
