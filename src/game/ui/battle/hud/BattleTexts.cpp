/*
 * Turns times and kill counts into display strings and text keys, keeping no state.
 */
#include "game/ui/battle/hud/BattleTexts.h"

#include "engine/core/Format.h"
#include "engine/core/Math.h"

namespace Quorval {

std::string MinutesAndSeconds(int seconds) {
    return Engine::Format("{0:0}:{1:00}", seconds / 60, seconds % 60);
}

std::string SecondsLeft(float seconds) {
    // Rounding up shows 0.2 as 1, so a running countdown never reads 0.
    return seconds > 0 ? std::to_string(Engine::CeilToInt(seconds)) : "";
}

const char* KillSeriesKey(int count) {
    // Any count other than 2 or 3 gets the rampage key.
    if (count == 2) return "ids_killsequence_double";
    return count == 3 ? "ids_killsequence_triple" : "ids_killsequence_rampage";
}

}  // namespace Quorval
