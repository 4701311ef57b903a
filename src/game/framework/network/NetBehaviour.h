#pragma once

#include "game/framework/network/NetView.h"
#include "game/framework/network/Network.h"
#include "game/framework/network/RpcTable.h"

namespace QuorvalDI {

/// A behaviour of a networked object. It hears the room's callbacks (`Net::RoomListener`) and answers remote calls:
///
///     void Door::DescribeRpcs(RpcTable& rpcs) {
///         rpcs.Add("KnockRPC", &Door::KnockRPC, RpcRule::ToMaster);
///         rpcs.Add("OpenRPC", &Door::OpenRPC, RpcRule::FromMaster);
///     }
///     void Door::KnockRPC(float force, const Net::Player& sender) { Rpc(&Door::OpenRPC, Target::All, sender.id); }
///     void Door::OpenRPC(int visitorId) { ... }
///
/// Types, counts and finiteness are checked before a handler runs. Whether an id or index exists is for it to check.
class NetBehaviour : public Behaviour, public Net::RoomListener {
public:
    /// The nearest view on or above the object; null when there is none.
    NetView* View() const { return Self().GetAbove<NetView>(); }
    /// 0 without a view.
    int ViewId() const { return NetView::IdOf(&Self()); }
    /// Whether this copy runs the object. True without a view.
    bool IsMine() const;

    /// Makes a remote call on this object's copies. The caller's own share runs at once, as does the whole call when
    /// the object has no view.
    template <class Class, class... Parameters, class... Given>
    void Rpc(void (Class::*handler)(Parameters...), Recipient recipient, Given&&... arguments) {
        const typename RpcSignature<Parameters...>::Arguments converted(std::forward<Given>(arguments)...);
        static_assert(sizeof...(Given) == std::tuple_size_v<decltype(converted)>, "wrong number of arguments");
        Send(Rpcs().NameOf(handler), recipient,
             std::apply([](const auto&... each) { return Net::Pack(each...); }, converted));
    }

    const RpcTable& Rpcs();

protected:
    /// Lists the handlers. A subclass calls its base's too.
    virtual void DescribeRpcs(RpcTable&) {}
    /// On every copy that the network makes, after the whole object's `OnCreate` calls.
    virtual void OnNetworkInstantiate() {}

private:
    friend class Network;

    void Send(const std::string& name, Recipient recipient, const Net::Array& arguments);

    std::optional<RpcTable> rpcTable;
};

}  // namespace QuorvalDI
