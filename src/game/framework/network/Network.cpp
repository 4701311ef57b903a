/*
 * Keeps the map from id to view and passes the room's traffic through it. Views that come with a
 * scene are numbered here when it arrives, while instantiated ones bring their id in the spawn and
 * are entered by OnSpawn. An incoming call is matched to its view and sender, then given to
 * NetView::Deliver. States go from the copy that is ours, in OnStatesDue, to the other copies'
 * OnState.
 */
#include "game/framework/network/Network.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"
#include "game/framework/network/IStateStream.h"
#include "game/framework/network/NetBehaviour.h"
#include "net/ServerAddress.h"

namespace QuorvalDI {
namespace {

Net::RoomClient::Dialler ConfiguredDialler() {
    // An address that does not parse gives a null dialler.
    const auto server = Net::ServerAddress::Parse(Runtime::Options().server);
    return server ? Net::RoomClient::DiallerFor(server->host, server->port) : nullptr;
}

bool IsPlaced(int viewId) {
    return Net::CreatorOf(viewId) == Net::NoPlayer;
}

}  // namespace

Network::Network() : RoomClient(*this, *this, ConfiguredDialler()) {
    Scenes::Arriving().Connect(*this, [this](Object& scene) {
        // The former scene's entries must go before Place reuses their numbers; instantiated views
        // keep theirs.
        std::erase_if(views, [](const auto& entry) { return IsPlaced(entry.first); });
        // Clients agree on placed ids only by counting alike from the same start: three views in a
        // scene become 1, 2 and 3 on each.
        lastPlacedId = 0;
        Place(scene);
    });
}

void Network::BeginFrame() {
    Receive(Clock::RealTime());
}

Object* Network::Instantiate(std::string_view path, Vec3 position, Quat rotation, Net::Array data) {
    return Create({0, LocalPlayer().id, std::string(path), position, rotation, std::move(data)});
}

Object* Network::InstantiateForRoom(std::string_view path, Vec3 position, Quat rotation, Net::Array data) {
    return Create({0, Net::NoPlayer, std::string(path), position, rotation, std::move(data)});
}

Object* Network::Create(Net::Spawn spawn) {
    NetworkedTemplate(spawn.path);  // Throws here, before anybody else hears of the object.
    // SpawnObject gives just the id, so the object is looked up in the map that OnSpawn fills. The
    // result is null when no view is there.
    const NetView* view = FindView(SpawnObject(std::move(spawn)));
    return view ? &view->Self() : nullptr;
}

void Network::Destroy(Object& object) {
    const NetView* view = object.Get<NetView>();
    // A local or unregistered view, or being outside a room, leaves nobody else to tell, so the
    // object is destroyed just here.
    if (!view || FindView(view->Id()) != view || !InRoom()) {
        object.Destroy();
    } else if (view->IsMine() || IsMaster()) {
        DespawnObject(view->Id());
    } else {
        Log::Warning("{} is not destroyed: only its owner or the master may", object.Path());
    }
}

NetView* Network::FindView(int viewId) const {
    const auto found = views.find(viewId);
    return found == views.end() ? nullptr : found->second.Get();
}

void Network::Place(Object& root) {
    for (NetView* view : root.GetAllBelow<NetView>(true)) {
        // A view that has an id keeps it and uses up no number.
        if (view->id != 0) continue;
        view->id = ++lastPlacedId;
        views[view->id] = view;
    }
}

bool Network::CacheTemplate(std::string_view path) {
    // Asked before the next call, which adds the template to the cache.
    const bool isNew = !templates.contains(path);
    NetworkedTemplate(path);
    return isNew;
}

const Asset<Template>& Network::NetworkedTemplate(std::string_view path) {
    if (const auto cached = templates.find(path); cached != templates.end()) return cached->second;
    // Looked for first, as the resource cache would otherwise remember every path that a peer makes up.
    const auto source = Resources::Locate(path, Template::Extension) ? Resources::Find<Template>(path) : nullptr;
    // The view must be on the root itself, where OnSpawn requires it; one on a child does not
    // count.
    if (!source || std::ranges::count(source->Root().parts, "NetView", &Template::Part::key) == 0) {
        throw ContentError{fmt::format("There is no template \"{}\" with a NetView on its root", path)};
    }
    return templates.emplace(path, source).first->second;
}

void Network::Forget(const NetView& view) {
    // A view whose entry is gone, or whose id now belongs to another view, must not disturb the
    // map.
    if (FindView(view.Id()) != &view) return;
    views.erase(view.Id());
    // Its controller destroyed only its own copy; without this the others would keep theirs for good.
    if (!IsPlaced(view.Id()) && view.IsMine() && !Runtime::IsQuitting()) DespawnObject(view.Id());
}

// Instantiated objects go with the room and placed ones stay. The loop takes the highest id first
// and stops at a placed one, so it relies on instantiated ids sorting above those.
void Network::OnLeftRoom() {
    RoomBroadcaster::OnLeftRoom();
    while (!views.empty() && !IsPlaced(views.rbegin()->first)) OnDespawn(views.rbegin()->first);
}

void Network::OnSpawn(const Net::Spawn& spawn) {
    // Registering the view here, ahead of the OnCreate calls, lets those calls already find it by
    // id.
    const auto bind = [&](Object& object) {
        NetView& view = object.Require<NetView>();
        view.id = spawn.viewId;
        view.ownerId = spawn.ownerId;
        view.spawnData = spawn.data;
        views[view.id] = view;
    };
    // Judged by the creator in the id, as an object made for the room has no owner even on the
    // client that made it.
    const bool isOurs = Net::CreatorOf(spawn.viewId) == LocalPlayer().id;
    const auto refuse = [&](std::string_view why) {
        Log::Warning("An object of player {} is not created: {}", Net::CreatorOf(spawn.viewId), why);
    };
    try {
        // A peer may name a template that is only there to be included, or data that its behaviours cannot use.
        std::optional<Log::FaultCatcher> faults;
        if (!isOurs) faults.emplace();
        // Only a quaternion of unit length is a pure rotation, and this one may come from a peer:
        // a w of 2 with the rest 0 becomes a w of 1.
        const Placement placement{nullptr, spawn.position, glm::normalize(spawn.rotation), bind};
        Object& object = Engine::Instantiate(NetworkedTemplate(spawn.path), placement);
        for (NetBehaviour* behaviour : object.GetAllBelow<NetBehaviour>()) {
            Log::Guarded(spawn.path, [&] { behaviour->OnNetworkInstantiate(); });
        }
        // One fault is enough to remove a peer's object whole, so no half-built copy stays.
        if (faults && !faults->Caught().empty()) {
            object.Destroy();
            refuse(faults->Caught().front());
        }
    } catch (const ContentError& error) {
        // A template error in our own spawn is passed on, while a peer's is only logged.
        if (isOurs) throw;
        refuse(error.what());
    }
}

void Network::OnDespawn(int viewId) {
    if (const NetView* view = FindView(viewId)) view->Self().Destroy();
    views.erase(viewId);
}

void Network::OnCall(int senderId, int viewId, const std::string& name, const Net::Array& arguments) {
    // A call may cross its object's destruction on the way.
    NetView* view = FindView(viewId);
    const Net::Player* sender = FindPlayer(senderId);
    if (view && sender) view->Deliver(*sender, name, arguments);
}

void Network::OnState(int viewId, const Net::Array& values) {
    const NetView* view = FindView(viewId);
    // Our own copy is the source of its state, so records for it are ignored, as are those for a
    // view not yet created.
    IStateStream* stream = view && view->isCreated && !view->IsMine() ? view->Self().Get<IStateStream>() : nullptr;
    if (!stream) return;
    StateReader record(values);
    Log::Guarded("reading a state", [&] { stream->ReadState(record); });
}

void Network::OnStatesDue() {
    // Works on a copy of the map, since a WriteState that makes or destroys objects would change
    // the original during the loop. A view destroyed meanwhile reads as null and is skipped.
    for (const auto snapshot = views; const auto& [viewId, view] : snapshot) {
        IStateStream* stream = view && view->IsRunning() && view->IsMine() ? view->Self().Get<IStateStream>() : nullptr;
        if (!stream) continue;
        Net::Array record;
        Log::Guarded("writing a state", [&] { stream->WriteState(record); });
        if (!record.empty()) SendState(viewId, std::move(record));
    }
}

}  // namespace QuorvalDI
