#pragma once

#include <map>

#include "engine/scene/Module.h"
#include "engine/scene/Object.h"
#include "game/framework/network/RoomBroadcaster.h"
#include "net/rooms/client/RoomClient.h"

namespace QuorvalDI {

class NetView;

/// The game's room client, `Use<Network>()`, which also keeps the scene's networked objects. It talks to the server
/// that the game was started with, or to a hub inside the process when none was named.
///
/// Connection, players, properties, master and time are in `Net::RoomClient`. To hear its callbacks, a behaviour
/// derives publicly from `Net::RoomListener`.
class Network final : public Module, private RoomBroadcaster, private Net::ObjectListener, public Net::RoomClient {
public:
    Network();

    /// Creates the template, whose root has a `NetView`, on every client present and future. It is this player's, and
    /// goes when the player leaves. Null outside a room; throws for a faulty template.
    Object* Instantiate(std::string_view path, Vec3 position, Quat rotation, Net::Array data = {});
    /// As `Instantiate`, but the object is the room's and passes from master to master. Null except on the master.
    Object* InstantiateForRoom(std::string_view path, Vec3 position, Quat rotation, Net::Array data = {});
    /// Destroys an object on every client; only its owner and the master may. `FindView` forgets it at once.
    /// An object that is not networked is simply destroyed.
    void Destroy(Object& object);

    NetView* FindView(int viewId) const;
    /// Numbers the views below `root` as objects of the room. Every scene gets this as it is loaded.
    void Place(Object& root);

    /// Loads a template ahead of its first instantiation. False when it was cached already.
    bool CacheTemplate(std::string_view path);

private:
    friend class NetView;

    void BeginFrame() override;
    void EndFrame() override { Send(); }

    void OnLeftRoom() override;
    void OnSpawn(const Net::Spawn& spawn) override;
    void OnDespawn(int viewId) override;
    void OnCall(int senderId, int viewId, const std::string& name, const Net::Array& arguments) override;
    void OnState(int viewId, const Net::Array& values) override;
    void OnStatesDue() override;

    Object* Create(Net::Spawn spawn);
    /// Throws a `ContentError` unless the path names a networked template.
    const Asset<Template>& NetworkedTemplate(std::string_view path);
    void Forget(const NetView& view);

    std::map<int, Ref<NetView>> views;
    std::map<std::string, Asset<Template>, std::less<>> templates;
    int lastPlacedId = 0;
};

}  // namespace QuorvalDI
