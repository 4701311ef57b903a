#pragma once

#include <span>

#include "game/framework/Namespaces.h"
#include "net/rooms/Value.h"

namespace QuorvalDI {

/// Reads a state record in the order in which it was written. All its numbers are finite.
class StateReader {
public:
    explicit StateReader(const Net::Array& record) : rest(record) {}

    /// A missing or mistyped value reads as the type's default and spoils the record.
    template <class T>
    T Next() {
        const std::optional<T> value = rest.empty() ? std::nullopt : rest.front().As<T>();
        rest = rest.subspan(rest.empty() ? 0 : 1);
        spoiled |= !value;
        return value.value_or(T{});
    }

    /// Every value was read, and as its own type. Ask before applying any of them.
    bool IsWhole() const { return !spoiled && rest.empty(); }

private:
    std::span<const Net::Value> rest;
    bool spoiled = false;
};

/// The behaviour that a `NetView` observes: the first on the view's object that implements this. Its controller's
/// copy writes a record `stateRate` times a second, and the other copies read those that arrive.
class IStateStream {
public:
    virtual ~IStateStream() = default;

    /// Nothing is sent when the record stays empty.
    virtual void WriteState(Net::Array& record) = 0;
    virtual void ReadState(StateReader& record) = 0;
};

}  // namespace QuorvalDI
