#include "net/rooms/hub/RoomHistory.h"

#include <algorithm>

namespace Net {

bool RoomHistory::Keep(Entry entry) {
    Share& share = shares[entry.ownerId];
    if (share.count >= settings.maxKeptPerOwner || share.bytes + entry.message.size() > settings.maxKeptBytesPerOwner)
        return false;
    ++share.count;
    share.bytes += entry.message.size();

    const Position kept = entries.insert(entries.end(), std::move(entry));
    if (kept->kind == Kind::Call)
        calls.emplace(kept->viewId, kept);
    else
        objects.emplace(kept->viewId, kept);
    return true;
}

const RoomHistory::Entry* RoomHistory::FindObject(int viewId) const {
    const auto found = objects.find(viewId);
    return found == objects.end() ? nullptr : &*found->second;
}

void RoomHistory::ForgetObject(int viewId) {
    for (auto call = calls.find(viewId); call != calls.end(); call = calls.find(viewId)) Erase(call->second);
    if (const auto object = objects.find(viewId); object != objects.end()) Erase(object->second);
}

void RoomHistory::ForgetOwner(int ownerId) {
    std::vector<int> owned;
    for (const auto& [viewId, entry] : objects) {
        if (entry->ownerId == ownerId) owned.push_back(viewId);
    }
    for (const int viewId : owned) ForgetObject(viewId);
    for (Position next = entries.begin(); next != entries.end();) {
        if (const Position entry = next++; entry->ownerId == ownerId) Erase(entry);
    }
    shares.erase(ownerId);
}

void RoomHistory::Replay(Outbox& outbox) const {
    for (const Entry& entry : entries) outbox.Add(entry.message);
}

void RoomHistory::Erase(Position entry) {
    Share& share = shares[entry->ownerId];
    --share.count;
    share.bytes -= entry->message.size();

    if (entry->kind == Kind::Call) {
        const auto [first, last] = calls.equal_range(entry->viewId);
        calls.erase(std::find_if(first, last, [&](const auto& call) { return call.second == entry; }));
    } else {
        objects.erase(entry->viewId);
    }
    entries.erase(entry);
}

}  // namespace Net
