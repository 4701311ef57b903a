/*
 * Runs the client's side of a room: it turns calls into requests to the hub, and the hub's events
 * into calls on two listeners. Each frame, Receive takes in what has arrived, moves the clock and
 * delivers, and Send flushes what has collected. Connection changes wait in a list of notices that
 * is emptied ahead of the event queue, while changes that the player makes to a room apply at once
 * and are then sent. The session exists only while connecting or connected, so code that may run
 * without one tests it first.
 */
#include "net/rooms/client/RoomClient.h"

#include "engine/core/Log.h"
#include "engine/core/ShownText.h"
#include "net/rooms/client/Session.h"
#include "net/rooms/transport/EnetTransport.h"
#include "net/rooms/transport/KeepAliveTransport.h"

#include <algorithm>

namespace Net {
namespace {

/// Far more than a whole match sends; a queue this long will never be caught up with.
constexpr std::size_t MaxQueuedEvents = 200'000;
// The lower bound of every clock reading, which keeps the shared time above zero.
constexpr double EarliestTime = 0.001;

/// Whether a task that runs `rate` times a second is due, moving `next` on if so.
bool IsDue(double& next, double now, int rate) {
    if (now < next) return false;
    // Keeping to the beat holds the rate when frames do not line up with it, but missed beats are not made up for.
    const double interval = 1.0 / rate;
    // At 10 a second with the beat due at 2.00, a call at 2.03 sets the next to 2.10, while one at
    // 2.25 has missed beats and sets it to 2.35.
    next = now - next < interval ? next + interval : now + interval;
    return true;
}

/// Cuts a text to a number of bytes without splitting a UTF-8 sequence.
void Shorten(std::string& text, std::size_t length) {
    // Past this test, text[length] is the first byte to go. If it continues a sequence, the cut
    // moves back to where that sequence starts: "aé" takes three bytes, and cut to two it becomes
    // "a".
    if (text.size() <= length) return;
    while (length > 0 && (text[length] & 0xc0) == 0x80) --length;
    text.resize(length);
}

}  // namespace

RoomClient::Dialler RoomClient::DiallerFor(std::string host, std::uint16_t port) {
    // The function keeps its own host and port, so each call can make a fresh transport.
    return [host = std::move(host), port] {
        return std::make_unique<KeepAliveTransport>(std::make_unique<EnetTransport>(host, port));
    };
}

RoomClient::RoomClient(RoomListener& roomListener, ObjectListener& objectListener, Dialler serverDialler)
    : listener(roomListener), objects(objectListener), dialler(std::move(serverDialler)) {}

RoomClient::~RoomClient() = default;

void RoomClient::Receive(double time) {
    now = time;
    if (session) {
        session->link.Receive(now, session->queue);
        // WasReached stays true from then on, so it is the state that makes this happen once for
        // each connection.
        if (state == ClientState::Connecting && session->link.WasReached()) {
            state = ClientState::Authenticating;
            notices.push_back([this] { listener.OnConnected(); });
        }
        // Done before delivery, so that handlers read this frame's time.
        AdvanceClock();
        // A loss destroys the session along with its queued events, so only the notices are
        // delivered afterwards.
        if (session->link.IsLost() || session->queue.size() > MaxQueuedEvents) ReportLoss();
    }
    DeliverEvents();
}

void RoomClient::DeliverEvents() {
    // A handler may add notices, pause the queue or disconnect, so every condition is tested
    // afresh after each single delivery.
    while (true) {
        if (!notices.empty()) {
            // Moved out and erased before it runs, because the handler may add to the list.
            const std::function<void()> notice = std::move(notices.front());
            notices.erase(notices.begin());
            notice();
        } else if (session && !session->queue.empty() && (isQueueRunning || !InRoom())) {
            // Taken off the queue first, since applying it may end the session that owns the
            // queue.
            Wire::Event event = std::move(session->queue.front());
            session->queue.pop_front();
            session->Apply(std::move(event));
        } else {
            break;
        }
    }
    // Events remain here only while the queue is paused in a room. States among them would be
    // outdated by the time it runs again, so they are dropped, and the others keep their order.
    if (session)
        std::erase_if(session->queue,
                      [](const Wire::Event& event) { return std::holds_alternative<Wire::State>(event); });
}

void RoomClient::AdvanceClock() {
    const double reading = std::max(session->link.HubTime(now) - session->clockOrigin, EarliestTime);
    // A new sample can move the clock estimate back, but time in a room must not: at 12.50, a
    // reading of 12.46 leaves it at 12.50 until the readings catch up.
    sharedTime = InRoom() ? std::max(sharedTime, reading) : reading;
}

void RoomClient::Send() {
    // IsDue comes last because it moves the beat on, which should happen only when there is
    // somebody to send to.
    const bool statesAreDue = InRoom() && HasOtherPlayers() && IsDue(session->nextStates, now, stateRate);
    // The handler may end the session, hence the new test below.
    if (statesAreDue) objects.OnStatesDue();
    // States do not wait for the next beat: the uneven delay would show as jitter.
    if (session && (IsDue(session->nextSend, now, sendRate) || statesAreDue || !InRoom())) session->link.Flush(now);
}

void RoomClient::Connect(std::string gameVersion) {
    // An offline session counts too: it has to be disconnected before a real connection can start.
    if (session) return;
    Open(dialler ? dialler() : nullptr, std::move(gameVersion));
    state = ClientState::Connecting;
}

void RoomClient::GoOffline() {
    if (isOffline) return;
    Disconnect();
    Open(nullptr, {});
    // Set after Disconnect, which clears the flag and writes a state of its own.
    isOffline = true;
    state = ClientState::ConnectedToMaster;
    notices.push_back([this] {
        // Tested again on delivery, as the handler of an earlier notice may have disconnected or
        // connected elsewhere.
        if (isOffline) listener.OnConnectedToMaster();
    });
}

void RoomClient::Disconnect() {
    // Reset even without a session, so that a pause does not carry over into the next connection.
    isQueueRunning = true;
    if (!session) return;
    // Must come before the reset and the new state, because it uses the session and asks whether
    // the client is in a room.
    AbandonRoom();
    session.reset();
    state = ClientState::Disconnected;
    isOffline = false;
    region.clear();
    roomList.clear();
    notices.push_back([this] { listener.OnDisconnected(); });
}

void RoomClient::Open(std::unique_ptr<Transport> transport, std::string gameVersion) {
    session = std::make_unique<Session>(*this, std::move(transport), std::move(gameVersion));
    // The new session has been told nothing about the player, so all properties go out and not
    // just a change.
    SyncLocalPlayer(localPlayer.properties);
}

void RoomClient::ReportLoss() {
    // A full server finishes the handshake only to say so: the hub was not reached.
    const bool full = session->link.WasFull();
    // The state has to be read before Disconnect overwrites it, and `full` is copied because the
    // session is gone when the notice runs.
    if (state == ClientState::Connecting || (full && state == ClientState::Authenticating))
        notices.push_back([this, full] {
            listener.OnConnectAttemptFailed(full ? "the server is full" : "the server does not answer");
        });
    else
        notices.push_back([this, full] {
            listener.OnConnectionFailed(full ? "the server is full" : "the connection was closed or timed out");
        });
    // Called last, so the listener hears the reason first, then that the room was left, if there
    // was one, and then OnDisconnected.
    Disconnect();
}

void RoomClient::AbandonRoom() {
    session->ownerByViewId.clear();
    if (!InRoom()) return;
    // The room stays readable for the rest of the frame, so that no code sees it gone before being told.
    notices.push_back([this] {
        room = {};
        localPlayer.id = NoPlayer;
        // By now the session may be gone or replaced by a newer one.
        if (session) session->clockOrigin = 0;
        listener.OnLeftRoom();
    });
}

bool RoomClient::IsConnected() const {
    return session && state != ClientState::Connecting;
}

bool RoomClient::IsReady() const {
    return CanSearch() || InRoom();
}

bool RoomClient::CanSearch() const {
    // JoiningLobby counts, so a room can be asked for before the lobby has answered.
    return state == ClientState::ConnectedToMaster || state == ClientState::JoiningLobby || InLobby();
}

bool RoomClient::JoinLobby(std::string lobby) {
    if (!CanSearch()) return false;
    state = ClientState::JoiningLobby;
    session->link.Send(Wire::JoinLobby{std::move(lobby)});
    // True means that the request is queued, not that it was granted. The same holds for the other
    // requests below.
    return true;
}

bool RoomClient::CreateRoom(RoomOptions options) {
    if (!CanSearch()) return false;
    options.maxPlayers = std::clamp(options.maxPlayers, 1, Wire::MaxRoomPlayers);
    // Along with the request goes the listener method that reports this kind of failure.
    session->BeginJoin(Wire::CreateRoom{std::move(options)}, &RoomListener::OnCreateRoomFailed);
    return true;
}

bool RoomClient::JoinRoom(std::string name) {
    if (!CanSearch()) return false;
    session->BeginJoin(Wire::JoinRoom{std::move(name)}, &RoomListener::OnJoinRoomFailed);
    return true;
}

bool RoomClient::JoinRandomRoom(std::string lobby, std::string filter, int maxPlayers) {
    if (!CanSearch()) return false;
    session->BeginJoin(
        Wire::JoinRandomRoom{std::move(lobby), std::move(filter), std::clamp(maxPlayers, 1, Wire::MaxRoomPlayers)},
        &RoomListener::OnRandomJoinFailed);
    return true;
}

bool RoomClient::LeaveRoom() {
    isQueueRunning = true;
    // A join still under way can be called off as well. OnLeftRoom follows only if a room had been
    // entered.
    if (!InRoom() && state != ClientState::Joining) return false;
    AbandonRoom();
    state = ClientState::Leaving;
    session->link.Send(Wire::LeaveRoom{});
    return true;
}

std::vector<Player> RoomClient::OtherPlayers() const {
    std::vector<Player> others = room.players;
    std::erase_if(others, [this](const Player& player) { return player.id == localPlayer.id; });
    return others;
}

void RoomClient::SetNickName(std::string nickName) {
    // The hub refuses a name that others may not be shown, and the player's properties with it. Where the name is cut
    // it may end in a joiner or half a flag, which go too; one that shows only blank space is no name at all.
    if (!Engine::ShownText::IsFitName(nickName)) nickName = Engine::ShownText::Escaped(nickName);
    // Cut after the escaping, so the limit applies to the text that is sent. The loop below then
    // drops one character at a time until the rest is fit, and it relies on this being so at the
    // latest when nothing is left.
    Shorten(nickName, Wire::MaxNameLength);
    while (!Engine::ShownText::IsFitName(nickName)) Shorten(nickName, nickName.size() - 1);
    localPlayer.nickName = std::move(nickName);
    SyncLocalPlayer({});
}

void RoomClient::SetPlayerProperties(const Properties& changes) {
    localPlayer.properties.Apply(changes);
    // Without a session this only updates the local copy, and Open sends all the properties later.
    SyncLocalPlayer(changes);
    listener.OnPlayerPropertiesChanged(localPlayer, changes);
}

void RoomClient::SyncLocalPlayer(const Properties& changes) {
    // The room's list holds a copy of the local player, which has to be kept equal to the
    // original.
    if (Player* listed = room.FindPlayer(localPlayer.id)) *listed = localPlayer;
    if (session) session->link.Send(Wire::PlayerUpdate{NoPlayer, localPlayer.nickName, changes});
}

bool RoomClient::SetRoomProperties(const Properties& changes) {
    if (!InRoom() || !IsMaster()) return false;
    room.properties.Apply(changes);
    // Each update carries both access flags, which is why SetRoomAccess can store them and then
    // pass an empty batch.
    session->link.Send(Wire::RoomUpdate{room.isOpen, room.isVisible, changes});
    listener.OnRoomPropertiesChanged(changes);
    return true;
}

bool RoomClient::SetRoomAccess(bool isOpen, bool isVisible) {
    if (!InRoom() || !IsMaster()) return false;
    room.isOpen = isOpen;
    room.isVisible = isVisible;
    return SetRoomProperties({});
}

bool RoomClient::SpeaksAsMaster(int senderId) const {
    constexpr double LongestFlight = 1;
    // Messages sent before a change of master may still be on their way. If player 2 hands over to
    // player 3 at 40.0, player 2 is still heard at 40.6 but no longer at 41.2.
    return senderId == room.masterId || (senderId == formerMasterId && now - masterChangeTime < LongestFlight);
}

bool RoomClient::ClaimMaster() {
    if (!InRoom() || IsMaster()) return false;
    // Names the master to be replaced. The local masterId stays as it is here.
    session->link.Send(Wire::ClaimMaster{room.masterId});
    return true;
}

bool RoomClient::HandOverMaster(int playerId) {
    if (!InRoom() || !IsMaster() || playerId == localPlayer.id || !FindPlayer(playerId)) return false;
    session->link.Send(Wire::HandOver{playerId});
    return true;
}

bool RoomClient::CloseConnection(int playerId) {
    if (!InRoom() || !IsMaster() || playerId == localPlayer.id || !FindPlayer(playerId)) return false;
    session->link.Send(Wire::Kick{playerId});
    return true;
}

void RoomClient::Call(Target target, int viewId, const std::string& name, const Array& arguments) {
    if (!InRoom()) return;
    const bool isBuffered = target == Target::AllBuffered || target == Target::OthersBuffered;
    // AllBuffered runs here and goes out as OthersBuffered. A call to the master made by the
    // master runs here and is not sent at all.
    const bool runsHere =
        target == Target::Master ? IsMaster() : target == Target::All || target == Target::AllBuffered;
    const Wire::Route route = target == Target::Master ? Wire::Route::Master
                              : isBuffered             ? Wire::Route::OthersBuffered
                                                       : Wire::Route::Others;
    // Sent first, so that whatever the local handler sends follows it everywhere.
    if (route != Wire::Route::Master || !runsHere)
        session->link.Send(Wire::Call{NoPlayer, route, NoPlayer, viewId, name, arguments});
    if (runsHere) objects.OnCall(localPlayer.id, viewId, name, arguments);
}

void RoomClient::CallPlayer(int playerId, int viewId, const std::string& name, const Array& arguments) {
    if (!InRoom() || !FindPlayer(playerId)) return;
    // A call to oneself runs at once, without the hub.
    if (playerId == localPlayer.id)
        objects.OnCall(playerId, viewId, name, arguments);
    else
        session->link.Send(Wire::Call{NoPlayer, Wire::Route::Player, playerId, viewId, name, arguments});
}

int RoomClient::SpawnObject(Spawn spawn) {
    // Only the master may spawn for the room, and nobody for another player. Zero stands for
    // failure.
    if (!InRoom() || (spawn.ownerId == NoPlayer ? !IsMaster() : spawn.ownerId != localPlayer.id)) return 0;
    const std::optional<int> viewId = session->NextViewId();
    // Packing position and rotation into an array lets the check for arrays cover them too.
    if (!viewId || !IsFinite(spawn.data) || !IsFinite(Pack(spawn.position, spawn.rotation))) {
        Engine::Log::Warning("Cannot spawn '{}': {}", spawn.path, viewId ? "a number is not finite" : "no id is free");
        return 0;
    }
    spawn.viewId = *viewId;
    // Owner and request are recorded before OnSpawn runs, so whatever the handler sends about the
    // object follows its spawn.
    session->ownerByViewId.emplace(spawn.viewId, spawn.ownerId);
    session->link.Send(spawn);
    objects.OnSpawn(spawn);
    return spawn.viewId;
}

void RoomClient::DespawnObject(int viewId) {
    if (!InRoom()) return;
    session->ownerByViewId.erase(viewId);
    // Queued before the handler runs, as in SpawnObject.
    session->link.Send(Wire::Despawn{viewId});
    objects.OnDespawn(viewId);
}

void RoomClient::SendState(int viewId, Array values) {
    // Values with an infinity or NaN are dropped without a warning.
    if (InRoom() && IsFinite(values)) session->link.Send(Wire::State{viewId, std::move(values)});
}

}  // namespace Net
