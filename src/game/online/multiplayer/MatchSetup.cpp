/*
 * Builds the properties that a new room and the local player start with, and the text filter by
 * which a search selects rooms. The two sides have to agree: the filter tests the arena, mode,
 * token, phase and closed keys, and `NewRoom` lists each of them in `lobbyKeys`. The player's rank
 * and rating come from the current user record, and the admitted arenas from `RecentArenas`, so
 * the same rank can get a different filter after each match.
 */
#include "game/online/multiplayer/MatchSetup.h"

#include <fmt/format.h>

#include <cmath>

#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/GameArenaTable.h"
#include "game/data/gamedb/PlayerRankTable.h"
#include "game/data/gamedb/SkillParam.h"
#include "game/data/gamedb/TankUpgradeTable.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserInventoryTable.h"
#include "game/data/playerdb/UserTable.h"
#include "game/online/multiplayer/PropertyKeys.h"
#include "game/online/multiplayer/RecentArenas.h"

namespace Quorval::MatchSetup {
namespace {

constexpr std::size_t MaxTokenLength = 128;

}  // namespace

// The token joins the creator's backend id and the network time to three decimals, so id `u7` at
// 12.3456 gives `u7-12.346`. A level without a rank record falls back to `DefaultWinScore`.
Net::RoomOptions NewRoom(int arenaScene, GameMode gameMode, double networkTime) {
    using namespace RoomKey;
    const UserRecord& user = UserDBManager::user().Current();
    const PlayerRankRecord* rank = DBManager::playerRankTable().GetRecordById(user.playerLevel);
    return {.lobby = Lobby,
            .properties = {{Arena, arenaScene},
                           {Mode, gameMode},
                           {MeanRating, user.playerExp},
                           {TestPlayStart, 0.f},
                           {SpawnDialogTime, 0.0},
                           {WinScore, rank ? rank->victoryPoints : DefaultWinScore},
                           {Token, fmt::format("{}-{:.3f}", user.backendId, networkTime)},
                           {Phase, GamePhase::NotStarted},
                           {Closed, 0}},
            .lobbyKeys = {Arena, Mode, MeanRating, Token, Phase, Closed}};
}

// The current tank, ready flag and team start at their values for none, whatever an earlier match
// had set.
Net::Properties PlayerProperties(bool isFirstTutorialBattle) {
    using namespace PlayerKey;
    const UserRecord& user = UserDBManager::user().Current();
    return {{BackendId, user.backendId},
            {Rating, user.playerExp},
            {Rank, user.playerLevel},
            {CurrentTank, 0},
            {LifeCount, 1},
            {Tanks, DBManager::tankUpgradeTable().GetAllUserTankUpgrades(isFirstTutorialBattle)},
            {Ready, false},
            {Team, -1},
            {ActiveSkills, SkillTreeParam::ConvertToObjects(UserDBManager::userInventory().GetActiveSkillTrees())}};
}

// `playerCount` already includes the newcomer, so the old mean weighs one player less. With a mean
// of 100 and a third player rated 400, this gives 100 * 2 / 3 + 400 / 3 = 200.
int MeanRatingAfterEntry(int meanSoFar, int playerCount, int rating) {
    const auto count = static_cast<float>(playerCount);
    const float mean = static_cast<float>(meanSoFar) * (count - 1) / count + static_cast<float>(rating) / count;
    // Ratings come from peers, and the largest ones round to a float that no int holds.
    constexpr float limit = 2e9f;
    // The clamp has to come before the cast, because converting a float outside the range of int
    // is undefined behaviour.
    return static_cast<int>(std::nearbyint(std::clamp(mean, -limit, limit)));
}

// Exactly 128 characters still pass. A token that fails is dropped whole, not trimmed or escaped,
// and `GetRoomSearchFilter` then searches by mode and arena.
std::string UsableToken(std::string token) {
    return token.size() <= MaxTokenLength && token.find('\'') == token.npos ? token : std::string();
}

std::string GetRoomSearchFilter(GameMode gameMode, const std::string& token) {
    const std::string usable = UsableToken(token);
    const int rank = UserDBManager::user().Current().playerLevel;
    // For mode value 1 and a single arena 12 this reads `C1 = 1 AND C0 = 12 AND C7 = 0`. The token
    // branch leaves out the closed test, which is how a returning player still finds a closed
    // room.
    const std::string wanted = usable.empty()
                                   ? fmt::format("{} = {} AND {} AND {} = 0", RoomKey::Mode, static_cast<int>(gameMode),
                                                 GetRandomMapFilter(rank), RoomKey::Closed)
                                   : fmt::format("{} = '{}'", RoomKey::Token, usable);
    // Relies on the numeric order of `GamePhase`: rooms with a phase above `TestPlaying` are left
    // out, even for a player with a token.
    return fmt::format("{} AND {} <= {} AND {} >= 0", wanted, RoomKey::Phase, static_cast<int>(GamePhase::TestPlaying),
                       RoomKey::Arena);
}

std::string GetRandomMapFilter(int playerRank) {
    std::vector<std::string> clauses;
    for (const GameArenaRecord* arena : Use<RecentArenas>().Choices(playerRank)) {
        clauses.push_back(fmt::format("{} = {}", RoomKey::Arena, arena->idScene));
    }
    // Contradicts the `C0 >= 0` that ends the search filter, whereas an empty clause would leave
    // that filter malformed.
    if (clauses.empty()) return fmt::format("{} < 0", RoomKey::Arena);  // No room is admitted.
    // Scenes 12 and 15 give `(C0 = 12 OR C0 = 15)`; without the brackets the OR would split the
    // AND conditions around it.
    return clauses.size() == 1 ? clauses.front() : fmt::format("({})", fmt::join(clauses, " OR "));
}

}  // namespace Quorval::MatchSetup
