/*
 * Deals out pickups and carries out the grants for them. On the master, the change to the Playing
 * phase fills each category's points through `SpawnObject`, which boxes also use when they break.
 * When a pickup is won, `Grant` sends it to the client that asked, where `SendPickupOkRPC`
 * announces it and applies it to the taker's tank or record. `GetRandomPoint` gives bots a goal
 * from `pickupObjects`, the list that the pickups themselves keep up to date.
 */
#include "game/battle/pickups/BasePickupSpawner.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "game/battle/IBattleTank.h"
#include "game/battle/IGameService.h"
#include "game/battle/mode/BaseGameMode.h"
#include "game/battle/pickups/BasePickupObject.h"
#include "game/battle/zone/BattleZone.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/TankTable.h"
#include "game/data/gamedb/TankUpgradeTable.h"
#include "game/data/locale/ILocaleService.h"
#include "game/data/services/IDBDataService.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/types/EffectTypes.h"
#include "game/framework/utility/URandom.h"
#include "game/tutorial/ITutorialService.h"

namespace Quorval {
namespace {

const Registered<BasePickupSpawner> registered;

/// By `GearTypes`.
constexpr std::array GearMessages{"ids_bonus_shield", "ids_bonus_damage", "ids_bonus_speed", "ids_bonus_reload"};

// Bots make for pickups at such a distance from the camera, which brings them to where the player is.
constexpr float NearestLure = 5;
constexpr float FarthestLure = 100;

// Common gear falls under the default, and the caller then plays no effect.
std::optional<EffectTypes> GearEffect(ItemRarity rarity) {
    switch (rarity) {
        case ItemRarity::Uncommon: return EffectTypes::PickupUncommon;
        case ItemRarity::Rare: return EffectTypes::PickupRare;
        case ItemRarity::Epic: return EffectTypes::PickupEpic;
        default: return std::nullopt;
    }
}

bool IsLure(Vec3 position) {
    const Camera* camera = Camera::Main();
    // Without a camera the distance is 0, which is below `NearestLure`, so no position is a lure.
    const float distance = camera ? glm::distance(camera->Self().Position(), position) : 0;
    return distance > NearestLure && distance < FarthestLure;
}

}  // namespace

void BasePickupSpawner::Describe(Fields& fields) {
    fields.Required("pickupSpawnCategories", pickupSpawnCategories);
    fields.Required("rarityTextColors", rarityTextColors);
}

void BasePickupSpawner::DescribeRpcs(RpcTable& rpcs) {
    rpcs.Add("SendPickupOkRPC", &BasePickupSpawner::SendPickupOkRPC, RpcRule::FromMaster);
}

void BasePickupSpawner::onAppInitialized() {
    _gameService->SetBasePickupSpawner(this);
    // In a tutorial run nothing is dealt at the start of the battle, but the spawner is still
    // registered and `SpawnObject` can be called.
    if (!_tutorialService->IsTutorialRun) subscribe(NotificationType::SetGamePhase, &BasePickupSpawner::OnSetGamePhase);
}

void BasePickupSpawner::OnSetGamePhase(GamePhase phase) {
    // Only the master deals, or each client would add its own set for the whole room.
    if (phase != GamePhase::Playing || !Use<Network>().IsMaster()) return;
    for (PickupSpawnCategory& category : pickupSpawnCategories) SpawnCategory(category);
}

// Each point is used at most once, and the loop ends when points or stock run out: 10 in stock and
// 6 points leave 4. The draws lower the counts in the category itself, so dealing again would
// start from what is left.
void BasePickupSpawner::SpawnCategory(PickupSpawnCategory& category) {
    std::vector<Object*> points = category.parentPoint->Children();
    while (!points.empty() && category.GetTotalCount() > 0) {
        // The loop has just checked that there is stock, so the draw has a value.
        const PickupResult drawn = category.GetObject().value();
        const Object* point = URandom::gameplay().Pick(points);
        std::erase(points, point);
        // When no tank has the drawn rarity nothing is made, yet the point and the piece of stock
        // are used up.
        SpawnObject(drawn.pickupObjectType, point->Position(), point->Position(), point->Rotation(), drawn.rarity);
    }
}

std::optional<int> BasePickupSpawner::DrawTank(ItemRarity rarity) const {
    auto tanks = _dbDataService->GetTankList(TankPlaceTypes::Arsenal);
    std::erase_if(
        tanks, [&](const TankRecord* tank) { return _dbDataService->GetItemRarityByItemId(tank->idItem) != rarity; });
    return tanks.empty() ? std::nullopt : std::optional(URandom::gameplay().Pick(tanks)->id);
}

// The variant stays 0 for a repair kit or a box, as `Pickup::IsSound` demands when the spawn data
// is read back. `autoGearType` counts only when `autoGenerateGear` is false.
Object* BasePickupSpawner::SpawnObject(PickupObjectTypes pickupObjectType, Vec3 position, Vec3 targetPosition,
                                       Quat rotation, ItemRarity rarity, bool autoGenerateGear,
                                       GearTypes autoGearType) {
    Pickup pickup{pickupObjectType, rarity};
    if (pickupObjectType == PickupObjectTypes::Tank) {
        const std::optional<int> idTank = DrawTank(rarity);
        if (!idTank) return nullptr;
        pickup.variant = *idTank;
    } else if (pickupObjectType == PickupObjectTypes::Gear) {
        // The upper bound is left out of the draw, so `GearTypes::Count` itself does not come up.
        pickup.variant = autoGenerateGear ? URandom::gameplay().Range(0, static_cast<int>(GearTypes::Count))
                                          : static_cast<int>(autoGearType);
    }
    const PickupSpawnData data{pickup, ViewId(), targetPosition};
    return Use<Network>().InstantiateForRoom(pickup.TemplatePath(), position, rotation, data.Serialize());
}

void BasePickupSpawner::Grant(const PickupGrant& grant, const Net::Player& taker) {
    // Goes to one client, not the room. Other clients learn of gear through `SyncGameInfo`.
    Rpc(&BasePickupSpawner::SendPickupOkRPC, taker, grant);
}

void BasePickupSpawner::SendPickupOkRPC(PickupGrant grant) {
    // This `taker` is the id of a record, and may be a bot's; in `Grant` the name stands for the
    // client that asked.
    const auto& [pickup, taker] = grant;
    // A bot's id is negative, so its pickups are not announced to the player whose client runs it.
    if (taker == Use<Network>().LocalPlayer().id) Announce(pickup);
    switch (pickup.kind) {
        case PickupObjectTypes::Tank: return ApplyPickupTank(taker, pickup.variant);
        case PickupObjectTypes::RepairKit: return ApplyPickupRepairKit(taker, pickup.rarity);
        case PickupObjectTypes::Gear:
            if (const auto effect = GearEffect(pickup.rarity))
                dispatch(NotificationType::PlayFXFromPickup, *effect, taker);
            return ApplyPickupGear(taker, pickup.GearType(), pickup.rarity);
        // The master turns down requests for a box, so there is nothing to apply.
        case PickupObjectTypes::Box: return;
    }
}

// A tank, or a repair kit without a setting for its rarity, brings no message.
void BasePickupSpawner::Announce(const Pickup& pickup) {
    const Color color = rarityTextColors.at(static_cast<std::size_t>(pickup.rarity));
    const auto* kit = _gameSettings->battleRoyaleSettings.GetRepairKitSettingByRarity(pickup.rarity);
    if (pickup.kind == PickupObjectTypes::Gear) {
        // The variant is the gear's type, so the messages must keep the order of `GearTypes`.
        dispatch(NotificationType::UniversalNotification, _localeService->GetString(GearMessages.at(pickup.variant)),
                 color);
    } else if (pickup.kind == PickupObjectTypes::RepairKit && kit) {
        dispatch(NotificationType::UniversalNotification, Format("+{0} HP", RoundToInt(kit->value)), color);
    }
}

/// A tank that was destroyed while its request was under way gets nothing: a swap would undo its death.
IBattleTank* BasePickupSpawner::TankOf(int playerGameInfoId) const {
    // The result is also null when the mode, the record or the tank is missing, or when another
    // client controls the tank. The callers then do nothing, and the pickup is used up all the
    // same.
    const Ref<BaseGameMode> mode = _gameService->GetGameMode();
    const PlayerGameInfoPtr info = mode ? mode->GetGameInfoById(playerGameInfoId) : nullptr;
    IBattleTank* tank = info ? info->CurrentTank() : nullptr;
    return tank && tank->IsAlive() && tank->IsControlledHere() ? tank : nullptr;
}

void BasePickupSpawner::ApplyPickupTank(int playerGameInfoId, int idTank) {
    // The pickup names a tank, while `SwapFor` takes the id of an upgrade, so the current upgrade
    // is looked up first.
    const TankUpgradeRecord* upgrade = DBManager::tankUpgradeTable().GetCurrentTankUpgradeRecord(idTank);
    if (IBattleTank* tank = TankOf(playerGameInfoId); tank && upgrade) tank->SwapFor(upgrade->id);
}

void BasePickupSpawner::ApplyPickupRepairKit(int playerGameInfoId, ItemRarity rarity) {
    const auto* kit = _gameSettings->battleRoyaleSettings.GetRepairKitSettingByRarity(rarity);
    // Rounded as in `Announce`, so the number shown is the number passed to `Repair`.
    if (IBattleTank* tank = TankOf(playerGameInfoId); tank && kit) tank->Repair(RoundToInt(kit->value));
}

// Gear goes to the record and not to the tank, so it does not pass through `TankOf` and counts
// even if the tank has been destroyed meanwhile.
void BasePickupSpawner::ApplyPickupGear(int playerGameInfoId, GearTypes gearType, ItemRarity rarity) {
    const Ref<BaseGameMode> mode = _gameService->GetGameMode();
    const PlayerGameInfoPtr info = mode ? mode->GetGameInfoById(playerGameInfoId) : nullptr;
    const auto* gear = _gameSettings->battleRoyaleSettings.GetGearSetting(rarity, gearType);
    if (!info || !gear) return;
    Log::Info("Gear {} rarity = {}", EnumName(gearType), EnumName(rarity));
    // A belt at 0.3 stays at 0.3 when gear of 0.2 comes in.
    info->gearBelt[gearType] = std::max(info->gearBelt[gearType], gear->value);
    // Must follow the change, since the other clients have their own copies of the record.
    mode->SyncGameInfo(info);
    // Sent even when the value did not rise, as can happen with armour taken to replace what was
    // lost.
    dispatch(NotificationType::UpdateGearBelt, info, gearType, rarity);
}

Object* BasePickupSpawner::GetRandomPoint(const IBattleTank& bot) const {
    // With no pickups about, the bot is sent to one of the points of a random category, or gets
    // null if that category has none.
    if (pickupObjects.empty()) {
        const std::vector<Object*> points = URandom::gameplay().Pick(pickupSpawnCategories).parentPoint->Children();
        return points.empty() ? nullptr : URandom::gameplay().Pick(points);
    }
    const Ref<BattleZone> zone = _gameService->GetBattleZone();
    Object* firstOfUse = nullptr;
    for (const Ref<BasePickupObject>& pickup : pickupObjects) {
        const Vec3 position = pickup->Self().Position();
        // Without a zone, position rules nothing out.
        if ((zone && !zone->Contains(position)) || !pickup->IsOfUseTo(bot)) continue;
        // The list is oldest first, so the oldest useful pickup at luring distance wins at once.
        // Failing that, the oldest useful one at another distance is taken.
        if (IsLure(position)) return &pickup->Self();
        if (!firstOfUse) firstOfUse = &pickup->Self();
    }
    // The last resort is any pickup, even one outside the zone or of no use, so that the bot still
    // has a goal.
    return firstOfUse ? firstOfUse : &URandom::gameplay().Pick(pickupObjects)->Self();
}

}  // namespace Quorval
