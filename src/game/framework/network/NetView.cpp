/*
 * Decides who controls a networked object and carries calls to and from its handlers. Going out,
 * Rpc hands the call to Network or, for a local view, delivers it here. Coming in, Deliver finds
 * the receivers by handler name, checks each one's rule and then invokes it. A call that fails a
 * check is logged and dropped.
 */
#include "game/framework/network/NetView.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "game/framework/network/NetBehaviour.h"

namespace QuorvalDI {
namespace {

const Registered<NetView> registered;

// ToMaster looks at the receiving client, the other rules at the sender. With player 2 as master
// and player 5 as controller, a FromController call passes from 5 but not from 2, and
// FromControllerOrMaster passes from both.
bool Allows(RpcRule rule, const NetView& view, const Network& network, int senderId) {
    const bool fromMaster = network.SpeaksAsMaster(senderId);
    const bool fromController = view.IsControlledBy(senderId);
    switch (rule) {
        case RpcRule::Anyone: return true;
        case RpcRule::ToMaster: return network.IsMaster();
        case RpcRule::FromMaster: return fromMaster;
        case RpcRule::FromController: return fromController;
        case RpcRule::FromControllerOrMaster: return fromController || fromMaster;
    }
    return false;
}

/// The behaviours that answer a call: those on the view's own object, or failing that those below it.
std::vector<NetBehaviour*> Receivers(NetView& view, std::string_view name) {
    std::vector<NetBehaviour*> receivers;
    for (const auto& behaviour : view.Self().Behaviours()) {
        auto* candidate = dynamic_cast<NetBehaviour*>(behaviour.get());
        if (candidate && candidate->Rpcs().Find(name)) receivers.push_back(candidate);
    }
    if (!receivers.empty()) return receivers;
    for (NetBehaviour* candidate : view.Self().GetAllBelow<NetBehaviour>()) {
        // A behaviour under a nested view has that one as its nearest, so it is left to it.
        if (candidate->View() == &view && candidate->Rpcs().Find(name)) receivers.push_back(candidate);
    }
    return receivers;
}

}  // namespace

NetView::NetView() : network(Use<Network>()) {}

NetView* NetView::Find(int viewId) {
    return Use<Network>().FindView(viewId);
}

int NetView::IdOf(const Object* object) {
    const NetView* view = object ? object->GetAbove<NetView>() : nullptr;
    return view ? view->id : 0;
}

int NetView::ControllerId() const {
    if (id == 0) return network.LocalPlayer().id;
    return ownerId == Net::NoPlayer ? network.MasterId() : ownerId;
}

bool NetView::IsControlledBy(int senderId) const {
    // The wider master test applies to objects of the room alone; one with an owner answers to
    // that owner.
    return senderId == ControllerId() || (id != 0 && ownerId == Net::NoPlayer && network.SpeaksAsMaster(senderId));
}

bool NetView::IsMine() const {
    // Two NoPlayer values would compare equal, so an object of the room is nobody's while no
    // master is known.
    return id == 0 || (ControllerId() != Net::NoPlayer && ControllerId() == network.LocalPlayer().id);
}

void NetView::Rpc(const std::string& name, Recipient recipient, const Net::Array& arguments) {
    if (!Net::IsFinite(arguments)) {
        Log::Warning("{} on {} is not sent: an argument is not finite", name, Self().Path());
    } else if (id == 0) {
        if (recipient.IncludesLoneCaller(network.LocalPlayer().id)) Deliver(network.LocalPlayer(), name, arguments);
    } else if (recipient.target) {
        network.Call(*recipient.target, id, name, arguments);
    } else {
        network.CallPlayer(recipient.playerId, id, name, arguments);
    }
}

void NetView::OnDestroy() {
    network.Forget(*this);
}

void NetView::Deliver(const Net::Player& sender, const std::string& name, const Net::Array& arguments) {
    const auto drop = [&](std::string_view why) {
        Log::Warning("{} from player {} on {} is dropped: {}", name, sender.id, Self().Path(), why);
    };
    // OnCreate sets this flag, so no handler runs on an object that has not been set up.
    if (!isCreated) return drop("the object has never been active");
    const std::vector<NetBehaviour*> receivers = Receivers(*this, name);
    // No return is needed, as the loop below then has nothing to visit.
    if (receivers.empty()) drop("nothing answers it");

    for (NetBehaviour* receiver : receivers) {
        const RpcTable::Entry& rpc = *receiver->Rpcs().Find(name);
        // Rules are checked per receiver, so one may refuse a call that another runs. A local view
        // skips them, since its calls come from this client.
        if (id != 0 && !Allows(rpc.rule, *this, network, sender.id)) {
            drop(rpc.rule == RpcRule::ToMaster ? "this client is not the master" : "that player may not send it");
            continue;
        }
        Log::Guarded(name, [&] {
            if (!rpc.invoke(*receiver, arguments, sender)) drop("its arguments do not fit");
        });
    }
}

}  // namespace QuorvalDI
