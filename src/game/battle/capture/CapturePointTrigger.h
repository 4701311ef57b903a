#pragma once

#include "engine/physics/ContactListener.h"
#include "game/framework/core/DIBehaviour.h"
#include "net/rooms/client/RoomListener.h"

namespace Quorval {

class CapturePoint;
class IBattleTank;
class IGameService;
class ITutorialService;

/// The sphere of a capture point, on a child of it. It follows the tanks that this client runs, and reports them to
/// the point as they come and go.
class CapturePointTrigger : public DIBehaviour, public ContactListener, public Net::RoomListener {
public:
    /// A tank has left only when it is this far outside the sphere.
    static constexpr float BorderRange = 3;

    CapturePoint& Point() const;
    float Radius() const;
    bool ContainsTransform(const Object& tankObject) const;

private:
    struct PointCaptureTracker {
        Ref<IBattleTank> tank;
        int team;
        int netViewId;
        /// The distance beyond which it has left.
        float range;
    };

    void onAppInitialized() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnMasterChanged(const Net::Player& newMaster) override;

    float DistanceTo(const IBattleTank& tank) const;
    void Track(IBattleTank& tank);
    void ReportLeaving(const PointCaptureTracker& tracker);
    Routine AttachIndicator();

    Inject<ITutorialService> _tutorialService{this};
    Inject<IGameService> _gameService{this};
    std::vector<PointCaptureTracker> _tracker;
    /// Seconds for which nobody is seen to leave.
    float _delay = 0;
};

}  // namespace Quorval
