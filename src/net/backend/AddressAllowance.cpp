#include "net/backend/AddressAllowance.h"

#include <algorithm>

namespace Net {

AddressAllowance::AddressAllowance(int burst, Clock::duration period)
    : burst(std::max(burst, 0)), step(period / std::max(burst, 1)) {}

bool AddressAllowance::Take(const std::string& address, Clock::time_point now) {
    if (burst == 0) return false;
    const auto [entry, added] = fullAgainAt.try_emplace(address, now);
    Clock::time_point& full = entry->second;
    full = std::max(full, now);
    // Taking one more would put the full allowance further off than the whole of it lasts.
    if (full + step - now > Span()) return false;
    full += step;
    if (added && fullAgainAt.size() >= forgetAtSize) ForgetIdle(now);
    return true;
}

void AddressAllowance::ForgetIdle(Clock::time_point now) {
    std::erase_if(fullAgainAt, [now](const auto& entry) { return entry.second <= now; });
    // Sweeping only when the table has doubled keeps the cost of a sweep to a share of the takes before it.
    forgetAtSize = std::max<std::size_t>(1024, 2 * fullAgainAt.size());
}

}  // namespace Net
