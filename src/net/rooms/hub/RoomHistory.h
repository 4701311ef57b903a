#pragma once

#include "net/rooms/hub/HubSettings.h"
#include "net/rooms/transport/Outbox.h"

#include <list>
#include <unordered_map>

namespace Net {

/// What a late joiner must hear to catch up, in the order in which it happened: the objects that exist, the placed
/// objects that no longer do, and the buffered calls. Forgetting costs time in proportion to what is forgotten.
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

    /// False when the owner's share is used up. A share pays for what an entry takes in memory, its message and
    /// bookkeeping included, and not merely for its size on the wire.
    bool Keep(Entry entry);
    /// The spawn or removal of that object; null when there is neither.
    const Entry* FindObject(int viewId) const;
    void ForgetObject(int viewId);
    void ForgetOwner(int ownerId);
    /// Returns the bytes added.
    std::size_t Replay(Outbox& outbox) const;
    /// Whether any object, or the removal of one, has an id in that player's block.
    bool HasObjectsOf(int creatorId) const;

private:
    struct Kept;
    using Position = std::list<Kept>::iterator;
    /// Entries of one view or one owner, in the order kept.
    using Index = std::unordered_map<int, std::list<Position>>;
    struct Kept {
        Entry entry;
        std::list<Position>::iterator inView;  ///< Calls only.
        std::list<Position>::iterator ofOwner;
    };
    struct Share {
        std::size_t count = 0;
        std::size_t bytes = 0;
    };

    static std::size_t MemoryOf(const Entry& entry);
    void Erase(Position kept);
    static std::list<Position>::iterator Add(Index& index, int key, Position kept);
    static void Remove(Index& index, int key, std::list<Position>::iterator place);

    const HubSettings& settings;
    std::list<Kept> entries;
    std::unordered_map<int, Position> objects;
    Index calls;
    Index owned;
    std::unordered_map<int, Share> shares;
    std::unordered_map<int, int> objectsByCreator;
};

}  // namespace Net
