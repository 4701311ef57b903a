#pragma once

#include "engine/scene/Object.h"
#include "game/framework/Namespaces.h"
#include "net/rooms/Room.h"

namespace QuorvalDI {

class Network;
using Net::Target;

/// Who runs a remote call: a `Target`, or one player.
struct Recipient {
    Recipient(Target group) : target(group) {}
    Recipient(const Net::Player& player) : playerId(player.id) {}
    static Recipient Player(int id) { return Net::Player{.id = id}; }

    /// Whether a caller who is alone, and so its own master, runs the call.
    bool IncludesLoneCaller(int callerId) const {
        return target ? target != Target::Others && target != Target::OthersBuffered : playerId == callerId;
    }

    std::optional<Target> target;
    int playerId = Net::NoPlayer;
};

/// Makes its object one that every client in the room has a copy of, under the same id.
///
/// A view that comes with a scene is numbered in the order of the tree and belongs to the room. One that
/// `Network::Instantiate` makes has its id, owner and spawn data before any `OnCreate`. Any other is local: its id is
/// 0, it is this client's, and its calls run only here.
class NetView : public Behaviour {
public:
    NetView();

    /// Null when there is no such view, or it has been destroyed.
    static NetView* Find(int viewId);
    /// The id of the nearest view on or above an object; 0 when there is none.
    static int IdOf(const Object* object);

    int Id() const { return id; }
    /// `Net::NoPlayer` for an object of the room.
    int OwnerId() const { return ownerId; }
    /// The player whose copy runs the object: its owner, or the master of the moment for an object of the room.
    int ControllerId() const;
    /// For judging a call: as `ControllerId`, with the allowance of `Network::SpeaksAsMaster`.
    bool IsControlledBy(int senderId) const;
    bool IsMine() const;

    /// Empty unless the view was instantiated with data. A peer wrote it.
    const Net::Array& SpawnData() const { return spawnData; }
    /// Nothing when that item is missing or of another type.
    template <class T>
    std::optional<T> SpawnItem(std::size_t index) const {
        return index < spawnData.size() ? spawnData[index].As<T>() : std::nullopt;
    }
    /// For a local view, ahead of its object's `OnCreate` calls.
    void SetSpawnData(Net::Array data) { spawnData = std::move(data); }

    /// Calls a handler by name. `NetBehaviour::Rpc` does the same with its arguments checked by the compiler.
    void Rpc(const std::string& name, Recipient recipient, const Net::Array& arguments = {});

private:
    friend class Network;

    void OnCreate() override { isCreated = true; }
    void OnDestroy() override;
    /// Ahead of every behaviour that might make a call as it is created.
    int Order() const override { return -10'000; }

    void Deliver(const Net::Player& sender, const std::string& name, const Net::Array& arguments);

    Network& network;
    int id = 0;
    int ownerId = Net::NoPlayer;
    bool isCreated = false;
    Net::Array spawnData;
};

}  // namespace QuorvalDI
