#pragma once

#include <any>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "game/framework/Namespaces.h"
#include "net/rooms/Room.h"

namespace QuorvalDI {

class NetBehaviour;

/// Who may make a remote call, or who runs it. A call that breaks its rule is dropped with a log line.
enum class RpcRule {
    Anyone,
    ToMaster,  ///< Anyone sends it, and only the master runs it.
    FromMaster,
    FromController,  ///< The object's owner, or the master for an object of the room.
    FromControllerOrMaster,
};

/// The values that travel for a handler's parameters: all but a trailing `const Net::Player&`, the sender.
template <class... Parameters>
struct RpcSignature {
    using All = std::tuple<std::remove_cvref_t<Parameters>...>;
    using Last = std::tuple_element_t<sizeof...(Parameters), std::tuple<void, std::remove_cvref_t<Parameters>...>>;
    static constexpr bool takesSender = std::is_same_v<Last, Net::Player>;

    template <std::size_t... Index>
    static std::tuple<std::tuple_element_t<Index, All>...> Leading(std::index_sequence<Index...>);
    using Arguments = decltype(Leading(std::make_index_sequence<sizeof...(Parameters) - takesSender>{}));
};

/// The one list of the remote calls that a behaviour answers. A handler's parameters state the call's wire form
/// (see `Net::Value` for the types), so it runs only with the right number of arguments, of the right types.
class RpcTable {
public:
    struct Entry {
        std::string name;
        RpcRule rule;
        std::any handler;
        /// Arguments of the right number and types, each at its type's default.
        Net::Array form;
        /// False when the arguments do not fit.
        std::function<bool(NetBehaviour&, const Net::Array&, const Net::Player& sender)> invoke;
    };

    template <class Class, class... Parameters>
    void Add(std::string name, void (Class::*handler)(Parameters...), RpcRule rule = RpcRule::Anyone) {
        using Signature = RpcSignature<Parameters...>;
        const auto invoke = [handler](NetBehaviour& behaviour, const Net::Array& values, const Net::Player& sender) {
            const auto run = [&](auto&... arguments) {
                if (!Net::Unpack(values, arguments...)) return false;
                if constexpr (Signature::takesSender) {
                    (static_cast<Class&>(behaviour).*handler)(std::move(arguments)..., sender);
                } else {
                    (static_cast<Class&>(behaviour).*handler)(std::move(arguments)...);
                }
                return true;
            };
            typename Signature::Arguments arguments{};
            return std::apply(run, arguments);
        };
        Net::Array form =
            std::apply([](const auto&... each) { return Net::Pack(each...); }, typename Signature::Arguments{});
        entries.push_back({std::move(name), rule, handler, std::move(form), invoke});
    }

    const Entry* Find(std::string_view name) const;
    const std::vector<Entry>& Entries() const { return entries; }

    /// Throws `std::logic_error` for a handler that was not added.
    template <class Handler>
    const std::string& NameOf(Handler handler) const {
        for (const Entry& entry : entries) {
            if (const auto* known = std::any_cast<Handler>(&entry.handler); known && *known == handler)
                return entry.name;
        }
        ThrowUnlisted(typeid(Handler));
    }

private:
    [[noreturn]] static void ThrowUnlisted(const std::type_info& handler);

    std::vector<Entry> entries;
};

}  // namespace QuorvalDI
