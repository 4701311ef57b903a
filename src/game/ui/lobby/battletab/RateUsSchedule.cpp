/*
 * Moves the stage kept in the preferences forward when its wait is over: from 0 to 1 at the first
 * chance, to 2 after a day or more, and then, three days or more apart, only renews the time.
 */
#include "game/ui/lobby/battletab/RateUsSchedule.h"

#include <charconv>

#include "engine/scene/Runtime.h"
#include "game/data/playerdb/Saturate.h"
#include "game/framework/Namespaces.h"
#include "game/framework/utility/TimeUtils.h"

namespace Quorval {

namespace {

/// From this build on the first stage waits for a few wins.
constexpr int FirstPatientVersion = 238;
constexpr int WinsBeforeAsking = 5;
constexpr int Day = 86'400;

/// 0 for anything but a whole number.
int VersionNumber(std::string_view code) {
    int number = 0;
    const char* end = code.data() + code.size();
    // Text such as "238b" stops the parse early and gives 0, which is below 238, so the first
    // stage then needs no wins.
    return std::from_chars(code.data(), end, number).ptr == end ? number : 0;
}

}  // namespace

void RateUsSchedule::Advance(std::string_view appVersionCode, int winCount) {
    Preferences& prefs = Runtime::Prefs();
    const int stage = prefs.GetInt(ShowCount);
    const std::int64_t now = TimeUtils::GetTimestamp();
    const std::int64_t waited = now - prefs.GetInt(LastShow);

    const bool firstDue = VersionNumber(appVersionCode) < FirstPatientVersion || winCount >= WinsBeforeAsking;
    const bool due = (stage == 0 && firstDue) || (stage == 1 && waited >= Day) || (stage == 2 && waited >= 3 * Day);
    // Stage 2 is the last and stays 2 when due; only the time below moves.
    prefs.SetInt(ShowCount, due ? std::min(stage + 1, 2) : stage);
    if (due) prefs.SetInt(LastShow, Saturate(now));
}

}  // namespace Quorval
