#pragma once

#include "game/battle/Sides.h"
#include "game/framework/core/DINetBehaviour.h"

namespace Quorval {

class IGameService;
class ILocaleService;
class ITutorialService;
struct GameSettings;

/// A place that a side takes by keeping more tanks in it than the other. The master moves the progress; each client
/// reports its own tanks coming and going.
class CapturePoint : public DINetBehaviour {
public:
    /// A side, or `Sides::None`. It changes only at either end of the progress and at 0.
    int OwnerId() const { return _ownerId; }
    /// From -`maxProgress`, side 0's, to `maxProgress`, side 1's.
    int Progress() const { return _progress; }
    /// The side with more tanks inside; `Sides::None` when neither has.
    int Side() const;
    int PointIndex() const;
    /// "C", "B" and "A", by index.
    std::string Label() const;

    bool IsOccupied() const { return !_occupants.empty(); }
    bool Contains(int netViewId) const;

    /// Tells everybody of a tank that this client runs. `team` is its slot.
    void AddCaptureId(int team, int netViewId);
    void RemoveCaptureId(int team, int netViewId);
    void RequestProgress();

    int maxProgress = 20;

private:
    struct Occupant {
        int side;
        int netViewId;
    };

    void onAppInitialized() override;
    void DescribeRpcs(RpcTable& rpcs) override;
    void OnUpdate() override;
    void OnShowGameScreen();

    void RequestProgressRPC(const Net::Player& sender);
    void AddCaptureIdRPC(int team, int netViewId, const Net::Player& sender);
    void RemoveCaptureIdRPC(int team, int netViewId, const Net::Player& sender);

    void StepProgress();
    void SetProgress(int value);
    void SetOwner(int side);
    void CreditCapture();
    void ShowMessage(std::string_view key);

    Inject<GameSettings> _gameSettings{this};
    Inject<IGameService> _gameService{this};
    Inject<ILocaleService> _localeService{this};
    Inject<ITutorialService> _tutorialService{this};

    std::vector<Occupant> _occupants;
    int _ownerId = Sides::None;
    int _progress = 0;
    /// The real time of the last step.
    double _timer = 0;
};

}  // namespace Quorval
