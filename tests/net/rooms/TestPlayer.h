/*
 * Drives a RoomClient for tests and turns its callbacks into short lines of text that a test can
 * compare. A test calls Update over and over, which lets the client receive and then send, until
 * some condition holds. Heard then hands over the lines and empties the log, so a comparison
 * covers only what came since the last one. Spawned objects and received states are kept by view
 * id beside the log.
 */
#pragma once

#include <fmt/format.h>

#include <map>
#include <utility>

#include "net/rooms/client/RoomClient.h"

namespace Net {

/// A room client that writes down what it hears and keeps the objects it is told of.
class TestPlayer final : RoomListener, ObjectListener {
public:
    // The client calls back into this very object, so it must stay at one address; the tests hold
    // players in a std::list, which does not move its elements as it grows.
    explicit TestPlayer(RoomClient::Dialler dialler = {}) : client(*this, *this, std::move(dialler)) {}

    void Update(double now) {
        if (frozen) return;
        client.Receive(now);
        client.Send();
    }

    /// What was heard since the last call.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    int SpawnOwn(std::string path, Array data = {}) {
        return client.SpawnObject(
            {.ownerId = client.LocalPlayer().id, .path = std::move(path), .data = std::move(data)});
    }
    // Names no owner, unlike SpawnOwn.
    int SpawnForRoom(std::string path) { return client.SpawnObject({.path = std::move(path)}); }

    RoomClient client;
    std::map<int, Spawn> objects;
    // In order of arrival. Neither a despawn nor leaving the room clears them, unlike objects.
    std::map<int, std::vector<Array>> states;
    // Zero streams nothing.
    int streamedViewId = 0;  ///< Streams a rising number for this object.
    bool pausesOnJoining = false;
    bool frozen = false;  ///< Hangs: neither reads nor sends.

private:
    // The format is a parameter, not a constant, hence fmt::runtime: a mismatch with the arguments
    // throws when the line is written.
    template <class... Args>
    void Note(std::string_view format, const Args&... args) {
        heard.push_back(fmt::format(fmt::runtime(format), args...));
    }

    void OnConnected() override { Note("connected"); }
    void OnConnectedToMaster() override { Note("ready"); }
    void OnConnectAttemptFailed(std::string_view cause) override { Note("unreachable: {}", cause); }
    void OnConnectionFailed(std::string_view) override { Note("lost"); }
    void OnDisconnected() override { Note("disconnected"); }
    void OnJoinedLobby() override { Note("lobby"); }
    void OnRoomListUpdated() override { Note("{} rooms", client.RoomList().size()); }
    void OnCreatedRoom() override { Note("created"); }
    void OnCreateRoomFailed(JoinError error) override { Note("create: {}", ToString(error)); }
    void OnJoinRoomFailed(JoinError error) override { Note("join: {}", ToString(error)); }
    void OnRandomJoinFailed(JoinError error) override { Note("search: {}", ToString(error)); }
    void OnJoinedRoom() override {
        Note("joined {} as {}", client.CurrentRoom().name, client.LocalPlayer().id);
        if (pausesOnJoining) client.SetQueueRunning(false);
    }
    void OnLeftRoom() override {
        Note("left");
        objects.clear();
    }
    void OnPlayerEntered(const Player& player) override { Note("{} entered", player.id); }
    void OnPlayerLeft(const Player& player) override { Note("{} left", player.id); }
    void OnMasterChanged(const Player& master) override { Note("master {}", master.id); }
    void OnRoomPropertiesChanged(const Properties& changes) override { Note("room changed {}", changes.size()); }
    void OnPlayerPropertiesChanged(const Player& player, const Properties& changes) override {
        Note("{} changed {}", player.id, changes.size());
    }

    void OnSpawn(const Spawn& spawn) override {
        Note("spawn {}", spawn.path);
        objects[spawn.viewId] = spawn;
    }
    // An unknown id is logged as its number: 7 gives "despawn 7".
    void OnDespawn(int viewId) override {
        const auto gone = objects.extract(viewId);
        Note("despawn {}", gone ? gone.mapped().path : std::to_string(viewId));
    }
    void OnCall(int senderId, int, const std::string& name, const Array&) override {
        Note("{} from {}", name, senderId);
    }
    // Not logged, as the number of states depends on timing and would upset exact comparisons.
    void OnState(int viewId, const Array& values) override { states[viewId].push_back(values); }
    // The first state carries 1, and the count runs on when streamedViewId changes.
    void OnStatesDue() override {
        if (streamedViewId != 0) client.SendState(streamedViewId, Pack(++statesSent));
    }

    std::vector<std::string> heard;
    int statesSent = 0;
};

}  // namespace Net
