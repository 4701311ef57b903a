/*
 * Marks where words begin inside Thai text, which is written without spaces between them. The
 * characters are split into unbroken Thai runs, and libthai's dictionary breaker finds the
 * boundaries in each. The result has one flag per input character.
 */
#include "engine/canvas/text/WordBreaks.h"

#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include <memory>

#include "engine/core/Log.h"

namespace Engine {
namespace {

struct BreakerDeleter {
    void operator()(ThBrk* breaker) const { th_brk_delete(breaker); }
};
using Breaker = std::unique_ptr<ThBrk, BreakerDeleter>;

/// The dictionary is loaded once for each thread that lays out text, since a breaker may not be shared.
ThBrk* ThisThreadsBreaker() {
    // A failed load is kept as null, so a thread warns once and doesn't try again.
    thread_local const Breaker breaker = [] {
        Breaker made{th_brk_new(nullptr)};
        if (!made) Log::Warning("The Thai dictionary could not be loaded, so Thai lines break only at spaces");
        return made;
    }();
    return breaker.get();
}

}  // namespace

bool IsThai(char32_t character) {
    return character >= 0x0E01 && character <= 0x0E5B;
}

std::vector<bool> ThaiWordStarts(std::span<const StyledCharacter> characters) {
    std::vector<bool> starts(characters.size(), false);
    std::vector<thwchar_t> run;
    std::vector<int> breaks;
    for (std::size_t first = 0; first < characters.size();) {
        if (!IsThai(characters[first].character)) {
            ++first;
            continue;
        }
        std::size_t end = first;
        run.clear();
        while (end < characters.size() && IsThai(characters[end].character)) {
            run.push_back(static_cast<thwchar_t>(characters[end++].character));
        }
        // A single character has no inside to break, so it doesn't cause the dictionary to load.
        ThBrk* breaker = run.size() > 1 ? ThisThreadsBreaker() : nullptr;
        if (breaker) {
            // libthai reads up to a terminating zero. The run's real length remains end - first.
            run.push_back(0);
            breaks.resize(run.size());
            const int found = th_brk_wc_find_breaks(breaker, run.data(), breaks.data(), breaks.size());
            for (int index = 0; index < found; ++index) {
                const auto at = static_cast<std::size_t>(breaks[static_cast<std::size_t>(index)]);
                // Positions count from the run's start: a break at 3 in a run starting at 5 marks
                // character 8. The run's own edges are left unmarked.
                if (at > 0 && at < end - first) starts[first + at] = true;
            }
        }
        first = end;
    }
    return starts;
}

}  // namespace Engine
