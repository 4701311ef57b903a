#pragma once

#include <array>

#include "engine/core/Color.h"
#include "game/battle/MatchTypes.h"
#include "game/battle/pickups/Pickup.h"
#include "game/battle/pickups/PickupSpawnCategory.h"
#include "game/framework/core/DINetBehaviour.h"

namespace Quorval {

class BasePickupObject;
class IBattleTank;
class IDBDataService;
class IGameService;
class ILocaleService;
class ITutorialService;
struct GameSettings;

/// Deals out the arena's pickups when the battle starts, and applies each one on the client that runs its taker.
class BasePickupSpawner : public DINetBehaviour {
public:
    void Describe(Fields& fields) override;

    /// Master only. With `autoGenerateGear` a gear's type is drawn. Null when nothing was made.
    Object* SpawnObject(PickupObjectTypes pickupObjectType, Vec3 position, Vec3 targetPosition, Quat rotation,
                        ItemRarity rarity, bool autoGenerateGear = true, GearTypes autoGearType = GearTypes::Armor);
    /// Master only: tells the player who asked for a pickup that it is theirs.
    void Grant(const PickupGrant& grant, const Net::Player& taker);

    void ApplyPickupTank(int playerGameInfoId, int idTank);
    void ApplyPickupRepairKit(int playerGameInfoId, ItemRarity rarity);
    void ApplyPickupGear(int playerGameInfoId, GearTypes gearType, ItemRarity rarity);

    /// Where a bot drives next: a pickup, which may be gone before it gets there, or a pickup point.
    Object* GetRandomPoint(const IBattleTank& bot) const;

    /// Every pickup that exists here, oldest first. They enter and remove themselves.
    std::vector<Ref<BasePickupObject>> pickupObjects;

private:
    void onAppInitialized() override;
    void DescribeRpcs(RpcTable& rpcs) override;

    void OnSetGamePhase(GamePhase phase);
    void SpawnCategory(PickupSpawnCategory& category);
    std::optional<int> DrawTank(ItemRarity rarity) const;
    void SendPickupOkRPC(PickupGrant grant);
    void Announce(const Pickup& pickup);
    IBattleTank* TankOf(int playerGameInfoId) const;

    Inject<IGameService> _gameService{this};
    Inject<IDBDataService> _dbDataService{this};
    Inject<GameSettings> _gameSettings{this};
    Inject<ILocaleService> _localeService{this};
    Inject<ITutorialService> _tutorialService{this};
    std::vector<PickupSpawnCategory> pickupSpawnCategories;
    /// By `ItemRarity`.
    std::array<Color, 4> rarityTextColors;
};

}  // namespace Quorval
