/*
 * Queues scores until the player is signed in, then reports them, and converts loaded leaderboard
 * rows for the player database. The queue also shows whether a routine is waiting: it is filled
 * before the routine starts and emptied in one step when reporting begins.
 */
#include "game/online/platform/GamesPlatformService.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/WhileAlive.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/framework/settings/ApplicationSettings.h"

namespace Quorval {
namespace {

constexpr int LastCachedRank = 50;

IGamesServiceProvider& Provider() {
    return Use<SignIn>().GamesService();
}

}  // namespace

void GamesPlatformService::ReportScore(int score) {
    _unreported.push_back(score);
    // Only the first score starts a routine; later ones join the queue that it will send.
    if (_unreported.size() == 1) _behaviour.Run(ReportOnceSignedIn());
}

Routine GamesPlatformService::ReportOnceSignedIn() {
    while (Provider().LocalUserId().empty()) co_await NextFrame();
    // The answer may come after the owner is gone, and the callback uses `this`, so it is tied to
    // the behaviour's life.
    const auto onAnswer = WhileAlive(_behaviour, [this](bool success) {
        if (!success) return Log::Info("Update Score Fail");
        Log::Info("Update Score Success");
        FillLeaderBoard(false);
        FillLeaderBoard(true);
    });
    // Emptied before the first report, so a score that arrives afterwards finds an empty queue and
    // starts a new routine.
    for (const int score : std::exchange(_unreported, {})) {
        Provider().ReportScore(ApplicationSettings::Instance().androidLeaderBoardRaitingName, score, onAnswer);
    }
}

void GamesPlatformService::OnLeaderboardUsersLoaded(Scores scores, Profiles profiles, bool isFriendsOnly) {
    std::vector<LeaderboardInfo>& rows = isFriendsOnly ? infosFriends : infosAll;
    rows.clear();
    for (const auto& score : scores) {
        const auto profile = std::ranges::find(profiles, score.userId, &IGamesServiceProvider::UserProfile::id);
        // A score without a profile has no name to show and is left out.
        if (profile == profiles.end()) continue;
        const bool isLocal = profile->id == Provider().LocalUserId();
        // Rank 50 is kept and rank 51 dropped, unless it is the player's own.
        if (score.rank > LastCachedRank && !isLocal) continue;
        Log::Info("{} = {}", profile->userName, score.value);
        // The level is known only for the local player; the others get 0.
        rows.push_back({.rank = isLocal ? UserDBManager::user().Current().playerLevel : 0,
                        .raiting = static_cast<int>(score.value),
                        .position = score.rank,
                        .playerName = profile->userName,
                        .playerId = profile->id,
                        .isFriend = profile->isFriend});
    }
    SendInfosToDatabase(isFriendsOnly);
}

}  // namespace Quorval
