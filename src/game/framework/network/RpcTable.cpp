/*
 * Looks entries up by name and reports unlisted handlers, the two jobs of the table that need no
 * template.
 */
#include "game/framework/network/RpcTable.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/TypeName.h"

namespace QuorvalDI {

// The result points into `entries`, so a later `Add` may invalidate it. Of two entries with one
// name, the first added is found.
const RpcTable::Entry* RpcTable::Find(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? nullptr : &*found;
}

void RpcTable::ThrowUnlisted(const std::type_info& handler) {
    throw std::logic_error("DescribeRpcs does not list the handler " + std::string(TypeName(handler)));
}

}  // namespace QuorvalDI
