/*
 * Keeps a room's messages in one list in the order kept, with indices by view, owner and creator,
 * so that forgetting need not scan the rest. Keep charges an entry to its owner's share, appends
 * it and indexes it; Erase undoes all of this, and both ForgetObject and ForgetOwner remove
 * entries through it. The indices hold list iterators, which stay valid while other entries come
 * and go.
 */
#include "net/rooms/hub/RoomHistory.h"

#include "net/rooms/Room.h"

namespace Net {
namespace {

/// What the allocator adds to each block, and the size to which it rounds one up.
constexpr std::size_t BlockHeader = 8;
constexpr std::size_t BlockAlignment = 16;

constexpr std::size_t Block(std::size_t bytes) {
    // Rounds up to a multiple of 16 after adding the header: 24 bytes take 32, and 25 take 48.
    return (bytes + BlockHeader + BlockAlignment - 1) / BlockAlignment * BlockAlignment;
}

}  // namespace

// Erase computes this again to refund what Keep charged, so a message's capacity must not change
// while it is kept.
std::size_t RoomHistory::MemoryOf(const Entry& entry) {
    // A node in the list of entries, one in each index, and the message.
    constexpr std::size_t listNode = 2 * sizeof(void*);
    return Block(listNode + sizeof(Kept)) + 2 * Block(listNode + sizeof(Position)) + Block(entry.message.capacity());
}

bool RoomHistory::Keep(Entry entry) {
    // Measured before the entry is moved into the list, which would leave its message without the
    // capacity to count.
    const std::size_t bytes = MemoryOf(entry);
    Share& share = shares[entry.ownerId];
    if (share.count >= settings.maxKeptPerOwner || share.bytes + bytes > settings.maxKeptBytesPerOwner) return false;
    ++share.count;
    share.bytes += bytes;

    const Position kept = entries.insert(entries.end(), {std::move(entry), {}, {}});
    const Entry& added = kept->entry;
    kept->ofOwner = Add(owned, added.ownerId, kept);
    if (added.kind == Kind::Call) {
        kept->inView = Add(calls, added.viewId, kept);
    } else {
        // A view has one spawn or removal at a time: emplace would not replace an older one, so
        // that must be forgotten first.
        objects.emplace(added.viewId, kept);
        // Counted by the block that the id belongs to, not by ownerId.
        ++objectsByCreator[CreatorOf(added.viewId)];
    }
    return true;
}

const RoomHistory::Entry* RoomHistory::FindObject(int viewId) const {
    const auto found = objects.find(viewId);
    return found == objects.end() ? nullptr : &found->second->entry;
}

void RoomHistory::ForgetObject(int viewId) {
    if (const auto viewCalls = calls.find(viewId); viewCalls != calls.end()) {
        // Erasing the last call of the view erases the list too.
        for (bool more = true; more;) {
            more = viewCalls->second.size() > 1;
            Erase(viewCalls->second.front());
        }
    }
    if (const auto object = objects.find(viewId); object != objects.end()) Erase(object->second);
}

void RoomHistory::ForgetOwner(int ownerId) {
    const auto own = owned.find(ownerId);
    if (own == owned.end()) return;
    // Its objects go with their calls, whoever made those; what it has kept on other views goes alone.
    std::vector<int> ownObjects;
    // The ids are gathered first because ForgetObject erases from this very list, and may remove
    // it altogether; for the same reason the owner is looked up again below.
    for (const Position kept : own->second) {
        if (kept->entry.kind != Kind::Call) ownObjects.push_back(kept->entry.viewId);
    }
    for (const int viewId : ownObjects) ForgetObject(viewId);
    if (const auto rest = owned.find(ownerId); rest != owned.end()) {
        for (bool more = true; more;) {
            more = rest->second.size() > 1;
            Erase(rest->second.front());
        }
    }
    // Comes last, since Erase still refunds to this share.
    shares.erase(ownerId);
}

std::size_t RoomHistory::Replay(Outbox& outbox) const {
    std::size_t bytes = 0;
    for (const Kept& kept : entries) {
        outbox.Add(kept.entry.message);
        bytes += kept.entry.message.size();
    }
    return bytes;
}

bool RoomHistory::HasObjectsOf(int creatorId) const {
    return objectsByCreator.contains(creatorId);
}

// Takes the position by value: callers pass an element of an index that is erased on the way.
void RoomHistory::Erase(Position kept) {
    const Entry& entry = kept->entry;
    Share& share = shares[entry.ownerId];
    --share.count;
    share.bytes -= MemoryOf(entry);

    if (entry.kind == Kind::Call) {
        Remove(calls, entry.viewId, kept->inView);
    } else {
        objects.erase(entry.viewId);
        if (const auto creator = objectsByCreator.find(CreatorOf(entry.viewId)); --creator->second == 0)
            objectsByCreator.erase(creator);
    }
    Remove(owned, entry.ownerId, kept->ofOwner);
    // The node goes last, because `entry` and the stored places are read from it until here.
    entries.erase(kept);
}

std::list<RoomHistory::Position>::iterator RoomHistory::Add(Index& index, int key, Position kept) {
    std::list<Position>& list = index[key];
    return list.insert(list.end(), kept);
}

void RoomHistory::Remove(Index& index, int key, std::list<Position>::iterator place) {
    const auto found = index.find(key);
    found->second.erase(place);
    // No empty list stays behind, so a key that is found has at least one entry, and callers may
    // take its front.
    if (found->second.empty()) index.erase(found);
}

}  // namespace Net
