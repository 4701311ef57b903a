/*
 * Keeps the scores of the two sides in a race for capture points. Gains come from the points held,
 * counted once a second, and from deaths in the player records. Both go through AddScores, which
 * lets only the master proceed, and only while the match is being played. The master sends whole
 * totals rather than gains, then applies them to itself through the same SetPlayerScoreRPC that
 * the others run.
 */
#include "game/battle/capture/CapturePointController.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "game/battle/GameController.h"
#include "game/battle/IGameService.h"
#include "game/battle/capture/CapturePoint.h"
#include "game/battle/mode/BaseGameMode.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/settings/GameSettings.h"

namespace Quorval {
namespace {

const Registered<CapturePointController> registered;

constexpr int HighestScore = 1'000'000'000;

}  // namespace

void CapturePointController::DescribeRpcs(RpcTable& rpcs) {
    rpcs.Add("SetPlayerScoreRPC", &CapturePointController::SetPlayerScoreRPC, RpcRule::FromMaster);
}

void CapturePointController::onAppInitialized() {
    // A newcomer is spared the points, unless that would leave the players of one room with different rules.
    const bool isAlone = Use<Network>().CurrentRoom().maxPlayers <= 1;
    // Returning before SetCapturePointController leaves the service without a controller, so
    // Sides::AreTwo does not see a two-sided match.
    if (isAlone && UserDBManager::user().Current().tutorialBattleCount == 0) return Self().SetActive(false);

    _gameService->SetCapturePointController(this);
    // The order found here fixes each point's index, and with it the point's label.
    for (CapturePoint* point : Self().GetAllBelow<CapturePoint>()) capturePoints.emplace_back(point);
    subscribe(NotificationType::PlayerGameInfoUpdate, &CapturePointController::ScoreKills);
}

int CapturePointController::GetPointIndex(const CapturePoint& point) const {
    const auto found = std::find(capturePoints.begin(), capturePoints.end(), &point);
    return found == capturePoints.end() ? -1 : static_cast<int>(found - capturePoints.begin());
}

int CapturePointController::GetCapturedPointsCount(int side) const {
    return static_cast<int>(std::ranges::count(capturePoints, side, &CapturePoint::OwnerId));
}

void CapturePointController::OnUpdate() {
    if ((_timer -= Clock::Delta()) > 0) return;
    _timer = 1;
    PerSide gains;
    // The count is squared, so holding more points pays more than in proportion: one gives 1 a
    // second, two give 4 and three give 9.
    for (int side = 0; side < Sides::Count; ++side)
        gains[side] = GetCapturedPointsCount(side) * GetCapturedPointsCount(side);
    AddScores(gains);
}

/// Goes by the records, where each death is counted exactly once.
void CapturePointController::ScoreKills() {
    const Ref<BaseGameMode> mode = _gameService->GetGameMode();
    if (!mode) return;
    PerSide deaths{};
    for (const PlayerGameInfoPtr& info : mode->playerGameInfos) {
        // Deaths beyond a player's lives do not count: 4 deaths with 3 lives add 3. Players
        // without a valid side are left out.
        if (const int side = Sides::Of(info->team); Sides::IsValid(side))
            deaths[side] += std::min(info->deathCount, info->lifeCount);
    }
    PerSide gains;
    for (int side = 0; side < Sides::Count; ++side) {
        // Only deaths added since the last call score. If a side's sum drops from 5 to 4, this
        // gives 0 rather than taking points away.
        const int fresh = std::max(0, deaths[side] - _scoredDeaths[side]);
        // Deaths on one side pay the other, as 1 - side swaps 0 and 1.
        gains[1 - side] = fresh * _gameSettings->PointCaptureSettings.pointsPerTankDestroy;
    }
    // Stored on all clients, although only the master scores, so that a client who becomes master
    // does not pay for old deaths again.
    _scoredDeaths = deaths;
    AddScores(gains);
}

void CapturePointController::AddScores(PerSide gains) {
    if (gains == PerSide{} || !Use<Network>().IsMaster() || GameController::CurrentPhase() != GamePhase::Playing)
        return;
    const std::vector<int> scores{playerScores[0] + gains[0], playerScores[1] + gains[1]};
    // The others first, so that they have the winning score before they hear of the end.
    Rpc(&CapturePointController::SetPlayerScoreRPC, Target::Others, scores);
    SetPlayerScoreRPC(scores);
}

void CapturePointController::SetPlayerScoreRPC(std::vector<int> scores) {
    const auto isScore = [](int score) { return score >= 0 && score <= HighestScore; };
    // A list of the wrong length or with a score out of range is dropped whole, so playerScores
    // keeps its last accepted pair.
    if (scores.size() != Sides::Count || !std::ranges::all_of(scores, isScore)) return;
    playerScores = std::move(scores);
    dispatch(NotificationType::UpdatePlayerScore, playerScores);
}

}  // namespace Quorval
