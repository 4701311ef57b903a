#pragma once

#include "engine/physics/ContactListener.h"
#include "game/battle/pickups/Pickup.h"
#include "game/framework/core/DINetBehaviour.h"
#include "game/framework/dialogs/DialogNotifications.h"

namespace Engine {
class ParticleSystem;
}

namespace Quorval {

class IBattleTank;
class IDBDataService;
class IGameService;
struct GameSettings;

/// One pickup lying in the arena. A tank that touches it asks the master, who grants the first request. A tank is
/// offered to a player first, and a box is not taken but broken open.
class BasePickupObject : public DINetBehaviour, public ContactListener {
public:
    const Pickup& Content() const { return _data.pickup; }
    /// Whether the tank would take it unasked: gear or a repair that it needs, or for a bot another tank.
    bool IsOfUseTo(const IBattleTank& tank) const;

private:
    /// The frames between two looks at the camera's distance.
    static constexpr int CheckFrames = 10;

    void onAppInitialized() override;
    void DescribeRpcs(RpcTable& rpcs) override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;

    Routine MoveToTargetPosition();
    bool CheckForPickup(const IBattleTank& tank) const;
    void DrawOfferedTanks();
    void Offer(IBattleTank& tank);
    Routine TankTracker(float maxDistance);
    void OnDialogResult(AlertCloseResult result, int idTank);
    void CloseOffer();
    void CanPickObjectRPC(int playerGameInfoId, int idTank, const Net::Player& sender);
    bool MayGive(int idTank) const;
    void ReleaseContent();

    Inject<GameSettings> _gameSettings{this};
    Inject<IGameService> _gameService{this};
    Inject<IDBDataService> _dbDataService{this};

    PickupSpawnData _data;
    bool isPickuped = false;

    /// The local player's tank, while the offer is open.
    Ref<IBattleTank> _offeredTo;
    RoutineHandle _offer;
    /// Drawn at the first offer, and kept.
    int _idTank = 0;
    int _idTank2 = 0;

    std::vector<Ref<ParticleSystem>> _particleSystems;
    int _checkIndex = 0;
    bool _lastEnabledState = true;
};

}  // namespace Quorval
