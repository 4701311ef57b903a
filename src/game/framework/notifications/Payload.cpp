/*
 * Resolves the weakly held objects of a payload and words the error for a value that does not fit.
 */
#include "game/framework/notifications/Payload.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/TypeName.h"

namespace QuorvalDI {

Tracked* Payload::TrackedAt(std::size_t index) const {
    // `At` gives null past the end, and `any_cast` passes that null on, so a bad index needs no
    // check here.
    const auto* ref = std::any_cast<Ref<const Tracked>>(At(index));
    return ref ? const_cast<Tracked*>(ref->Get()) : nullptr;
}

bool Payload::IsMissing(std::size_t index) const {
    // Three cases count as missing: an index past the end, a value sent as `nullptr`, and an
    // object that no longer exists.
    const std::any* value = At(index);
    if (!value || !value->has_value()) return true;
    return value->type() == typeid(Ref<const Tracked>) && !TrackedAt(index);
}

void Payload::ThrowMismatch(std::size_t index, const std::type_info& wanted) const {
    std::string_view found = "missing";
    if (const Tracked* tracked = TrackedAt(index)) {
        // Names the object's actual class, where the stored type would be `Ref<const Tracked>` for
        // every object.
        found = TypeName(typeid(*tracked));
    } else if (!IsMissing(index)) {
        found = TypeName(At(index)->type());
    }
    throw std::invalid_argument(fmt::format("Value {} of the payload is {}, not {}", index, found, TypeName(wanted)));
}

}  // namespace QuorvalDI
