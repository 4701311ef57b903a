/*
 * Sends a behaviour's remote calls through its nearest view, or runs them directly when it has
 * none.
 */
#include "game/framework/network/NetBehaviour.h"

namespace QuorvalDI {

bool NetBehaviour::IsMine() const {
    const NetView* view = View();
    return !view || view->IsMine();
}

const RpcTable& NetBehaviour::Rpcs() {
    // Built on first use, as a base constructor could not reach a subclass's DescribeRpcs.
    if (!rpcTable) DescribeRpcs(rpcTable.emplace());
    return *rpcTable;
}

void NetBehaviour::Send(const std::string& name, Recipient recipient, const Net::Array& arguments) {
    const Net::Player& localPlayer = Use<Network>().LocalPlayer();
    if (NetView* view = View()) {
        view->Rpc(name, recipient, arguments);
    } else if (recipient.IncludesLoneCaller(localPlayer.id)) {
        Rpcs().Find(name)->invoke(*this, arguments, localPlayer);
    }
}

}  // namespace QuorvalDI
