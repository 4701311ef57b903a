/*
 * Holds a category's stock and draws from it at random without putting back. `GetObject` draws a
 * kind by its total count, then `GetCounter` draws a rarity within that kind and takes one off its
 * count, so later totals and odds follow what is left.
 */
#include "game/battle/pickups/PickupSpawnCategory.h"

#include "engine/scene/Fields.h"
#include "game/framework/utility/URandom.h"

namespace Quorval {
namespace {

template <class Entry, class Count>
int Total(const std::vector<Entry>& entries, Count countOf) {
    int total = 0;
    // `std::invoke` accepts a field or a method, so the same sum serves the counters and the kinds
    // above them.
    for (const Entry& entry : entries) total += std::invoke(countOf, entry);
    return total;
}

/// By count, except that the first entry with stock wins one draw more and the last one fewer: so what is listed last
/// is the likeliest to be left over when the points run out.
template <class Entry, class Count>
Entry* Draw(std::vector<Entry>& entries, Count countOf) {
    const int total = Total(entries, countOf);
    if (total <= 0) return nullptr;
    // With counts 2, 1 and 1 the draw is 0 to 3: 0, 1 and 2 pick the first entry, 3 picks the
    // second, and the third must wait until stock has gone.
    int rest = URandom::gameplay().Range(0, total);
    for (Entry& entry : entries) {
        const int count = std::invoke(countOf, entry);
        // The count is tested too, because a draw of 0 would otherwise pick an empty entry at the
        // front.
        if (rest -= count; count > 0 && rest <= 0) return &entry;
    }
    return nullptr;
}

}  // namespace

void PickupSpawnObjectCounter::Describe(Fields& fields) {
    fields.Required("rarity", rarity);
    fields.Required("count", count);
}

void PickupSpawnObject::Describe(Fields& fields) {
    fields.Required("pickupObjectType", pickupObjectType);
    fields.Required("count", count);
}

int PickupSpawnObject::GetTotalCount() const {
    return Total(count, &PickupSpawnObjectCounter::count);
}

const PickupSpawnObjectCounter* PickupSpawnObject::GetCounter() {
    PickupSpawnObjectCounter* counter = Draw(count, &PickupSpawnObjectCounter::count);
    // The only place where stock goes down. The pointer leads into the vector, so the count falls
    // in the category itself.
    if (counter) --counter->count;
    return counter;
}

void PickupSpawnCategory::Describe(Fields& fields) {
    fields.Required("pickupSpawnObject", pickupSpawnObject);
    fields.Required("parentPoint", parentPoint);
}

int PickupSpawnCategory::GetTotalCount() const {
    return Total(pickupSpawnObject, &PickupSpawnObject::GetTotalCount);
}

std::optional<PickupResult> PickupSpawnCategory::GetObject() {
    PickupSpawnObject* stock = Draw(pickupSpawnObject, &PickupSpawnObject::GetTotalCount);
    if (!stock) return std::nullopt;
    // `Draw` returns only a kind whose total is above 0, so `GetCounter` finds a rarity and is not
    // null here.
    return PickupResult{stock->pickupObjectType, stock->GetCounter()->rarity};
}

}  // namespace Quorval
