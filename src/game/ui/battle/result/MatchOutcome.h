#pragma once

#include <string>
#include <vector>

#include "game/battle/mode/PlayerGameInfo.h"
#include "game/data/settings/BattleRoyaleSettings.h"

namespace Quorval {

class BaseGameMode;

/// How the match went for the local player. The default is that of a match which is no longer there.
struct MatchOutcome {
    static MatchOutcome Of(const BaseGameMode& mode, const BattleRoyaleSettings& settings);

    /// Whether the score table marks that member of `allies` or `enemies`.
    bool IsMvp(const PlayerGameInfo& info, bool isAlly) const {
        return isAlly == isWinner && info.TotalScore() == bestScore;
    }

    bool isWinner = false;
    bool isMvp = false;
    int place = 1;
    int kills = 0;
    std::string killerName;
    MatchReward reward;
    /// The two parts of `reward.exp`.
    int expForKills = 0;
    int expForPlace = 0;

    /// Best first. These are the live records: the match may go on for the others.
    std::vector<PlayerGameInfoPtr> allies;
    std::vector<PlayerGameInfoPtr> enemies;
    /// On the winning side.
    int bestScore = 0;
};

}  // namespace Quorval
