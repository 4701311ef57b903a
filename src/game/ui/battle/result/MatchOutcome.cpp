/*
 * Turns the state of a match into the local player's result: both sides sorted by score, place,
 * kills and reward. RankPlayers must come first, because the MVP test compares with the bestScore
 * it sets.
 */
#include "game/ui/battle/result/MatchOutcome.h"

#include "game/battle/Sides.h"
#include "game/battle/mode/BaseGameMode.h"

namespace Quorval {
namespace {

void RankPlayers(MatchOutcome& outcome, const BaseGameMode& mode, int ourTeam) {
    for (const PlayerGameInfoPtr& info : mode.playerGameInfos) {
        (Sides::AreEnemies(info->team, ourTeam) ? outcome.enemies : outcome.allies).push_back(info);
    }
    for (auto* side : {&outcome.allies, &outcome.enemies}) {
        std::ranges::stable_sort(*side, std::greater{}, &PlayerGameInfo::TotalScore);
    }
    const auto& winners = outcome.isWinner ? outcome.allies : outcome.enemies;
    // Never below 0: if the best winner has -5, bestScore is 0 and no one on that side matches it.
    outcome.bestScore = winners.empty() ? 0 : std::max(winners.front()->TotalScore(), 0);
}

}  // namespace

MatchOutcome MatchOutcome::Of(const BaseGameMode& mode, const BattleRoyaleSettings& settings) {
    MatchOutcome outcome{.isWinner = mode.winnerState};
    const PlayerGameInfoPtr own = mode.OurGameInfo();
    RankPlayers(outcome, mode, own ? own->team : 0);
    // A player without a record keeps the default place and reward, but still gets both lists,
    // split as for team 0.
    if (!own) return outcome;

    outcome.isMvp = outcome.IsMvp(*own, true);
    // A winner with 1 alive is 1st; a loser with 3 still alive is 4th. The minimum of 1 puts a
    // loser with nobody alive 2nd.
    outcome.place = std::max(mode.GetAliveCount(), 1) + (outcome.isWinner ? 0 : 1);
    outcome.kills = own->killCount;
    outcome.reward = settings.GetReward(outcome.place, outcome.kills);
    outcome.expForKills = settings.GetRewardForKills(outcome.kills).exp;
    outcome.expForPlace = settings.GetRewardForPlace(outcome.place).exp;
    const PlayerGameInfoPtr killer = mode.GetGameInfoById(own->killerPlayerGameInfoId);
    if (killer && !outcome.isWinner) outcome.killerName = killer->name;
    return outcome;
}

}  // namespace Quorval
