#pragma once

#include "net/rooms/hub/HubSettings.h"
#include "net/rooms/transport/Outbox.h"

#include <list>
#include <unordered_map>

namespace Net {

/// What a late joiner must hear to catch up, in the order in which it happened: the objects that exist, the placed
/// objects that no longer do, and the buffered calls.
class RoomHistory {
public:
    enum class Kind { Spawn, Removal, Call };
    struct Entry {
        Kind kind;
        int viewId;
        int ownerId;  ///< The entry goes when this player does.
        Bytes message;
    };

    explicit RoomHistory(const HubSettings& hubSettings) : settings(hubSettings) {}

    /// False when the owner's share is used up.
    bool Keep(Entry entry);
    /// The spawn or removal of that object; null when there is neither.
    const Entry* FindObject(int viewId) const;
    void ForgetObject(int viewId);
    void ForgetOwner(int ownerId);
    void Replay(Outbox& outbox) const;

private:
    struct Share {
        std::size_t count = 0;
        std::size_t bytes = 0;
    };
    using Position = std::list<Entry>::iterator;

    void Erase(Position entry);

    const HubSettings& settings;
    std::list<Entry> entries;
    std::unordered_map<int, Position> objects;
    std::unordered_multimap<int, Position> calls;
    std::unordered_map<int, Share> shares;
};

}  // namespace Net
