/*
 * Hands out slots with generation numbers, by which a Ref can tell that its target is gone.
 */
#include "engine/scene/Ref.h"

#include <stdexcept>
#include <string>

#include "engine/core/TypeName.h"

namespace Engine {
namespace {

std::vector<std::uint32_t> freeSlots;

}  // namespace

void Detail::ThrowEmptyRef(const std::type_info& ref) {
    throw std::logic_error{"An empty " + std::string{TypeName(ref)} + " was used"};
}

Tracked::Tracked() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(Detail::generations.size()));
        Detail::generations.push_back(1);
    }
    lifetime = {freeSlots.back(), Detail::generations[freeSlots.back()]};
    freeSlots.pop_back();
}

void Tracked::Expire() {
    // A second call, such as the destructor's after an early Expire, must not free the slot twice.
    if (!lifetime.Alive()) return;
    // Refs holding generation 1 turn empty once the slot is at 2, even when it is reused.
    ++Detail::generations[lifetime.slot];
    freeSlots.push_back(lifetime.slot);
}

}  // namespace Engine
