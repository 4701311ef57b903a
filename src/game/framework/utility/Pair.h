#pragma once

namespace QuorvalDI {

/// Two values of independent types.
template <class T, class U>
struct Pair {
    T First{};
    U Second{};
};

}  // namespace QuorvalDI
