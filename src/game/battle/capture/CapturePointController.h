#pragma once

#include <array>

#include "game/battle/Sides.h"
#include "game/framework/core/DINetBehaviour.h"

namespace Quorval {

class CapturePoint;
class IGameService;
struct GameSettings;

/// The parent of an arena's capture points, whose presence makes the match one of two sides. The master alone keeps
/// the score, so that all clients agree on it.
class CapturePointController : public DINetBehaviour {
public:
    const std::vector<Ref<CapturePoint>>& CapturePoints() const { return capturePoints; }
    /// -1 for a point that is not one of these.
    int GetPointIndex(const CapturePoint& point) const;
    int GetCapturedPointsCount(int side) const;
    /// By side.
    const std::vector<int>& PlayerScores() const { return playerScores; }

private:
    using PerSide = std::array<int, Sides::Count>;

    void onAppInitialized() override;
    void DescribeRpcs(RpcTable& rpcs) override;
    void OnUpdate() override;

    void ScoreKills();
    void AddScores(PerSide gains);
    void SetPlayerScoreRPC(std::vector<int> scores);

    Inject<IGameService> _gameService{this};
    Inject<GameSettings> _gameSettings{this};
    std::vector<Ref<CapturePoint>> capturePoints;
    std::vector<int> playerScores = std::vector<int>(Sides::Count);
    /// The deaths on each side that the other has been paid for. Every client keeps count, as any may become master.
    PerSide _scoredDeaths{};
    float _timer = 0;
};

}  // namespace Quorval
