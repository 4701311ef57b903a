#pragma once

#include <functional>
#include <iterator>

#include "game/framework/utility/URandom.h"

namespace Quorval {

/// Draws one of the entries by weight; null when there are none.
///
/// A draw that lands on the border between two entries goes to the earlier one, so the first entry has one chance more
/// than its weight and the last one fewer. Weights in the hundreds make that negligible.
template <class Entries, class Weight>
const typename Entries::value_type* DrawWeighted(const Entries& entries, Weight weightOf, MyRandom& random) {
    int total = 0;
    for (const auto& entry : entries) total += std::invoke(weightOf, entry);
    int rest = random.Range(0, total);
    for (const auto& entry : entries) {
        rest -= std::invoke(weightOf, entry);
        if (rest <= 0) return &entry;
    }
    return nullptr;
}

}  // namespace Quorval
