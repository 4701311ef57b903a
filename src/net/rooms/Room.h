#pragma once

#include "net/rooms/Properties.h"

namespace Net {

/// Stands where a player id is expected: nobody, or the room itself as the owner of an object.
inline constexpr int NoPlayer = 0;

/// One member of a room. Ids rise from 1 in the order of joining. Only a room that has given out every id there is
/// gives one again, the lowest that is free, so that it stays open for as long as it has seats.
struct Player {
    int id = NoPlayer;
    std::string nickName;
    Properties properties;
};

/// A room as its members see it.
struct Room {
    std::string name;
    int maxPlayers = 0;
    bool isOpen = false;
    bool isVisible = false;
    int masterId = NoPlayer;
    Properties properties;
    std::vector<Player> players;  ///< By rising id, the local player included.

    const Player* FindPlayer(int id) const;
    Player* FindPlayer(int id);
    int PlayerCount() const { return static_cast<int>(players.size()); }
};

/// A room as the lobby lists it.
struct RoomInfo {
    std::string name;
    int playerCount = 0;
    int maxPlayers = 0;
    bool isOpen = false;
};

/// What a new room starts with.
struct RoomOptions {
    std::string name;
    std::string lobby{};
    int maxPlayers = 1;
    bool isOpen = true;
    bool isVisible = true;
    Properties properties{};
    std::vector<std::string> lobbyKeys{};  ///< The properties that a search filter can see.
};

/// Who runs a remote call. The caller's own share runs at once.
enum class Target { All, Others, Master, AllBuffered, OthersBuffered };

/// Why a room could not be made or joined.
enum class JoinError { NoMatch, NoSuchRoom, RoomFull, RoomClosed, NameTaken, ServerFull, BadFilter, BadOptions };

std::string_view ToString(JoinError error);

/// Networked objects are numbered in blocks: block 0 is placed in the scene, block N is created by player N. So a
/// client can number a new object without asking anybody.
inline constexpr int ViewIdsPerBlock = 100'000;

constexpr int CreatorOf(int viewId) {
    return viewId / ViewIdsPerBlock;
}

/// A networked object that was created during the match.
struct Spawn {
    int viewId = 0;
    int ownerId = NoPlayer;  ///< `NoPlayer`: the room owns it, and whoever is master controls it.
    std::string path;
    Engine::Vec3 position{0};
    Engine::Quat rotation{1, 0, 0, 0};
    Array data{};
};

}  // namespace Net
