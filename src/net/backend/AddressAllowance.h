#pragma once

#include <chrono>
#include <string>
#include <unordered_map>

namespace Net {

/// So many of something for each address, given back one at a time at a steady rate. Not for two threads at once.
class AddressAllowance {
public:
    using Clock = std::chrono::steady_clock;

    /// An address may take `burst` at once, and one more each time that `period` / `burst` has passed.
    AddressAllowance(int burst, Clock::duration period);

    /// Takes one from the address's allowance; false, taking nothing, when none is left.
    bool Take(const std::string& address, Clock::time_point now = Clock::now());

private:
    /// An address that takes nothing for longer than this has its whole allowance back, and is forgotten.
    Clock::duration Span() const { return step * burst; }
    void ForgetIdle(Clock::time_point now);

    int burst;
    Clock::duration step;
    /// When each address will have its whole allowance back.
    std::unordered_map<std::string, Clock::time_point> fullAgainAt;
    std::size_t forgetAtSize = 1024;
};

}  // namespace Net
