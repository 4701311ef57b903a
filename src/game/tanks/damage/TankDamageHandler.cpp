/*
 * Gives a tank its health and armour, charges it for being outside the battle zone, and settles
 * what follows its death. Init sets full health and the zones' armour, then starts the zone's
 * toll. Hits reported by others are judged in TakesHitFrom, and PreDamage lets armour points soak
 * up damage before hit points do. Die ends control and settles credit, while OnCustomDestroy later
 * leaves the wreck and the drops. Armour points live in the player's game info, not in this
 * object, so code here must cope with that info being null.
 */
#include "game/tanks/damage/TankDamageHandler.h"

#include "engine/core/Clock.h"
#include "engine/physics/SimpleColliders.h"
#include "engine/physics/Wheel.h"
#include "game/battle/IGameService.h"
#include "game/battle/mode/BaseGameMode.h"
#include "game/battle/mode/PlayerGameInfo.h"
#include "game/battle/pickups/BasePickupSpawner.h"
#include "game/battle/zone/BattleZone.h"
#include "game/data/gamedb/TankUpgradeTable.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/settings/GameSettings.h"
#include "game/framework/audio/ISoundService.h"
#include "game/framework/audio/Sounds.h"
#include "game/framework/utility/CustomLayers.h"
#include "game/tanks/Match.h"
#include "game/tanks/NetTankSync.h"
#include "game/tanks/chassis/PathTankController.h"
#include "game/tanks/damage/BaseDamageZone.h"
#include "game/tanks/damage/Wreck.h"
#include "game/tanks/effects/ManagerFX.h"
#include "game/tanks/turret/Brask_TankGunController.h"

namespace Quorval {
namespace {

constexpr float LowestHeight = -100;
constexpr int LeastZoneDamage = 10;
/// An assist takes more than this share of the victim's full health, or a hit this shortly before the kill.
constexpr float AssistShare = 0.3f;
constexpr float AssistSeconds = 5;

/// Where each kind of gear lands, seen from the wreck.
const std::pair<GearTypes, Vec3> GearDrops[] = {{GearTypes::Armor, {0, 0, -2}},
                                                {GearTypes::FirePower, {0, 0, 2}},
                                                {GearTypes::Speed, {-2, 0, 0}},
                                                {GearTypes::ReloadSpeed, {2, 0, 0}}};

float ArmorOf(const TankUpgradeRecord& level, DamageZoneTypes zone) {
    switch (zone) {
        case DamageZoneTypes::Front: return level.armorFront;
        case DamageZoneTypes::Rear: return level.armorRear;
        case DamageZoneTypes::Side: return level.armorSide;
        case DamageZoneTypes::Tower: return level.armorTower;
    }
    return 1;
}

bool IsLocalPlayer(int playerGameInfoId) {
    return playerGameInfoId == Use<Network>().LocalPlayer().id;
}

}  // namespace

void TankDamageHandler::DescribeRpcs(RpcTable& rpcs) {
    BaseDamageHandler::DescribeRpcs(rpcs);
    // The master sends this when armour changes and the owner sends it to answer a new copy, so
    // both must be let through.
    rpcs.Add("ApplyArmorRPC", &TankDamageHandler::ApplyArmorRPC, RpcRule::FromControllerOrMaster);
}

void TankDamageHandler::onAppInitialized() {
    // Comes before the base's start because Init uses the pointer unchecked.
    tank = Self().Require<PathTankController>();
    BaseDamageHandler::onAppInitialized();
    subscribe(NotificationType::UpdateGearBelt, &TankDamageHandler::OnUpdateGearBelt);
}

void TankDamageHandler::Init() {
    // Without spawn data registered stays false, and OnCustomDestroy then skips the wreck, the
    // messages and the drops.
    if (!tank->spawnData) return;
    const TankSpawnData& data = *tank->spawnData;
    tankUpgradeId = data.idTankUpgrade;
    // Hit points are capped at this, so it has to be set before they are.
    startHitPoints = FullHitPoints(data);
    registered = true;
    _gameService->GetGameMode()->RegisterDamageHandler(Self());

    // Has to run before the loop, which gives the new wheel zones their armour along with the
    // rest.
    AddWheelZones();
    for (BaseDamageZone* zone : Self().GetAllBelow<BaseDamageZone>()) {
        zone->armorMod = data.Skill(SkillType::IncArmor).Lower(ArmorOf(data.Upgrade(), zone->damageZoneType));
    }
    BaseDamageHandler::Init();
    Run(SufferOutside(_gameService->GetBattleZone()));
    dispatch(NotificationType::TankCreated, Self());
}

int TankDamageHandler::FullHitPoints(const TankSpawnData& data) const {
    const float points = data.Skill(SkillType::IncHitPoints).Raise(static_cast<float>(data.Upgrade().hitPoints));
    return std::min(RoundToInt(points), DamageParams::LargestAmount);
}

// Gives each wheel that has no zone a sphere of the wheel's radius that counts as side armour. A
// wheel with a zone keeps it, so none gets two.
void TankDamageHandler::AddWheelZones() {
    for (const Wheel* wheel : Self().GetAllBelow<Wheel>()) {
        if (wheel->Self().GetBelow<BaseDamageZone>()) continue;
        Object& zone = Object::Create(wheel->Self().Name() + "BDZ", &wheel->Self());
        zone.SetLayer(CustomLayers::DamageZone);
        zone.Add<SphereCollider>().SetRadius(wheel->radius);
        zone.Add<BaseDamageZone>().damageZoneType = DamageZoneTypes::Side;
    }
}

void TankDamageHandler::OnUpdate() {
    // The flag starts the self-destruction once, though the tank may stay below the limit for many
    // frames. A height of exactly -100 already counts.
    if (isSelfDestroy || hitPoints <= 0 || Self().Position().y > LowestHeight) return;
    isSelfDestroy = true;
    DestroySelf();
}

Routine TankDamageHandler::SufferOutside(Ref<BattleZone> battleZone) {
    while (battleZone) {
        co_await Seconds(battleZone->DamageTime());
        // Ownership is tested after each wait, not once at the start, so the toll goes on when
        // another client takes over the tank. The zone may have gone during the wait, and the loop
        // then ends.
        if (!battleZone || !IsMine() || battleZone->Contains(Self().Position())) continue;
        // With 1000 hit points and a multiple of 0.05 the toll is 50; with 100 it would be 5 and
        // is raised to 10.
        const int damage = RoundToInt(battleZone->DamageMultiple() * static_cast<float>(startHitPoints));
        Damage({.damage = std::max(damage, LeastZoneDamage), .sourceNetViewId = battleZone->ViewId()});
    }
}

// Armour points

const PlayerGameInfoPtr& TankDamageHandler::GetPlayerGameInfo() const {
    // Looked up on first need and then kept. While the tank, the mode or the info is missing the
    // result is null, and the next call tries again.
    if (!playerGameInfo && tank && Match::HasGameMode()) {
        playerGameInfo = _gameService->GetGameMode()->GetGameInfoById(tank->playerGameInfoId);
    }
    return playerGameInfo;
}

int TankDamageHandler::ArmorPoints() const {
    const PlayerGameInfoPtr& info = GetPlayerGameInfo();
    return info ? info->armorPoints : 0;
}

int TankDamageHandler::MaxArmorPoints() const {
    const PlayerGameInfoPtr& info = GetPlayerGameInfo();
    // Kept at 0 or more because std::clamp in SetArmorPoints needs an upper bound that is not
    // below its lower one.
    return info ? std::max(RoundToInt(info->gearBelt[GearTypes::Armor]), 0) : 0;
}

void TankDamageHandler::SetArmorPoints(int value) {
    const PlayerGameInfoPtr& info = GetPlayerGameInfo();
    if (!info || value == info->armorPoints) return;
    // Callers may pass values out of range. With 30 points of at most 50, -20 stores 0 with a
    // delta of -30, and 80 stores 50 with a delta of 20.
    const int stored = std::clamp(value, 0, MaxArmorPoints());
    const int delta = stored - std::exchange(info->armorPoints, stored);
    OnHealthChange(delta);

    const bool isMaster = Use<Network>().IsMaster();
    // Only the master passes the value on, so a copy that gets here through ApplyArmorRPC doesn't
    // send it round again.
    if (isMaster && delta != 0)
        Rpc(&TankDamageHandler::ApplyArmorRPC, Target::Others, stored, originalSourceNetViewId, delta);
    // Losses are the master's to announce: hearing of one ahead of its packet, the master would deduct it again.
    if (IsMine() && (delta > 0 || (isMaster && delta < 0))) _gameService->GetGameMode()->SyncGameInfo(info);
}

// Armour of 40 against a hit of 100 drops to 0 and lets 60 through; against a hit of 30 it keeps
// 10 and lets nothing through. The old armour is read first, since SetArmorPoints changes it.
int TankDamageHandler::PreDamage(int damage) {
    const int armor = ArmorPoints();
    SetArmorPoints(armor - damage);
    return std::max(damage - armor, 0);
}

bool TankDamageHandler::TakesHitFrom(const DamageParams& packet, int senderId) {
    // The owner may hurt its own tank: the zone's toll, a fire, a fall, its own napalm.
    if (View()->IsControlledBy(senderId)) return true;
    // An invulnerable tank makes the hit worth 0, so it spends nothing of the shooter's budget.
    const int worth = CalculateDamage(packet, Self());
    // Judge takes an accepted hit out of the budget, so call it once for each hit.
    const auto refusal = hitAllowance.Judge(packet, worth, senderId, *this);
    if (refusal) HitAllowance::Report(senderId, *refusal, ViewId(), worth);
    return !refusal;
}

void TankDamageHandler::ApplyArmorRPC(int newArmorPoints, int source, int deltaArmorPoints) {
    if (!Accepts(ArmorPoints(), newArmorPoints, deltaArmorPoints)) return;
    // Set before the points, because on the master SetArmorPoints sends this source on to the
    // others.
    originalSourceNetViewId = source;
    SetArmorPoints(newArmorPoints);
}

void TankDamageHandler::SendHealthTo(Recipient asker) {
    BaseDamageHandler::SendHealthTo(asker);
    // The whole amount goes as the delta, so the new copy sees a gain. As a loss, a value above
    // its own would be refused.
    Rpc(&TankDamageHandler::ApplyArmorRPC, asker, ArmorPoints(), originalSourceNetViewId, ArmorPoints());
}

void TankDamageHandler::OnUpdateGearBelt(std::shared_ptr<PlayerGameInfo> info, GearTypes gearType, ItemRarity rarity) {
    // Other tanks' belts are announced here too; comparing the pointers picks out this tank's own.
    if (info != GetPlayerGameInfo() || gearType != GearTypes::Armor) return;
    const auto* gear = gameSettings->battleRoyaleSettings.GetGearSetting(rarity, gearType);
    // Adds to what is left, within the maximum: 20 points plus gear worth 50 stop at 50 if the
    // belt allows no more.
    if (gear) SetArmorPoints(ArmorPoints() + RoundToInt(gear->value));
}

// Death and credit

void TankDamageHandler::Die() {
    // Once dead, the tank no longer counts as a living shooter in HitAllowance, so its firepower
    // is kept for shots still in flight.
    HitAllowance::Remember(*tank);
    Run(Removal());
    tank->canControl = false;
    Self().Require<Brask_TankGunController>().canControl = false;
    Self().Require<NetTankSync>().SetEnabled(false);
    // Removal and the loss of control come before this test, so a tank that dies outside play or
    // is simply removed still goes, without credit or a kill message.
    if (Match::Phase() != GamePhase::Playing || SimplyRemove()) return;
    // Credit is the owner's alone to give, or one kill would count once for each copy.
    // OnDeathInherited makes up for an owner who left too soon.
    if (IsMine()) GiveCredit();
    SendKillMessage();
}

void TankDamageHandler::OnDeathInherited() {
    if (Match::Phase() != GamePhase::Playing || SimplyRemove()) return;
    GiveCredit();
    if (const Ref<BaseGameMode> mode = _gameService->GetGameMode()) mode->InheritDeath(Self());
}

void TankDamageHandler::GiveCredit() {
    Credit(originalSourceNetViewId, &PlayerGameInfo::killCount);
    AddAssistCount();
}

PathTankController* TankDamageHandler::TankOf(int viewId) {
    const NetView* view = NetView::Find(viewId);
    return view ? view->Self().Get<PathTankController>() : nullptr;
}

void TankDamageHandler::Credit(int viewId, int PlayerGameInfo::*counter) {
    const PathTankController* earner = TankOf(viewId);
    // Compares players, not views, so nobody earns anything for destroying a tank of their own.
    if (!earner || !earner->playerGameInfo || earner->playerGameInfoId == tank->playerGameInfoId) return;
    ++(*earner->playerGameInfo.*counter);
    _gameService->GetGameMode()->SyncGameInfo(earner->playerGameInfo);
}

void TankDamageHandler::AddAssistCount() {
    for (const auto& [viewId, dealt] : assistDamage) {
        // Of 1000 full hit points, 301 dealt is heavy and 300 is not; a hit within the last 5
        // seconds counts however small. The killer is left out, having been credited already.
        const bool heavy = static_cast<float>(dealt.value) > AssistShare * static_cast<float>(startHitPoints);
        const bool recent = Clock::Time() - dealt.lastTime <= AssistSeconds;
        if (viewId != originalSourceNetViewId && (heavy || recent)) Credit(viewId, &PlayerGameInfo::assistKillCount);
    }
}

void TankDamageHandler::SendKillMessage() {
    const PathTankController* killer = TankOf(originalSourceNetViewId);
    if (!killer) return;
    const int killerId = killer->playerGameInfoId, victimId = tank->playerGameInfoId;
    if (const PlayerGameInfoPtr& info = GetPlayerGameInfo()) info->killerPlayerGameInfoId = killerId;
    // Not limited to the tank's owner, so the killer's client can raise its own profile's count
    // here. Destroying oneself doesn't count.
    if (IsLocalPlayer(killerId) && killerId != victimId) {
        UserRecord& profile = UserDBManager::user().Current();
        profile.Change([&] { ++profile.destroyEnemyTankCount; });
    }
    dispatch(NotificationType::KillMessage, killerId, victimId);
}

// The wreck

void TankDamageHandler::OnCustomDestroy() {
    BaseDamageHandler::OnCustomDestroy();
    // A tank that died was remembered as it was then; one swapped for another leaves now.
    if (tank && !IsDead()) HitAllowance::Remember(*tank);
    if (!registered || !Match::IsOnStage()) return;
    // Comes before the next test, so that a tank that is simply removed leaves the mode's register
    // too.
    _gameService->GetGameMode()->UnRegisterDamageHandler(Self());
    if (SimplyRemove() || Match::Phase() == GamePhase::TeamChosing) return;

    ManagerFX::PlayEffect(EffectTypes::BigExplosion, Self().Position(), Self().Euler(), {.local = true});
    _soundService->PlaySound(Self(), Sounds::ExplosionTankDestroy, true);
    LeaveWreck(Self(), *Self().Require<Brask_TankGunController>().mainGun);
    AnnounceDestruction();
    SpawnPickupUpgrades();
}

void TankDamageHandler::AnnounceDestruction() {
    const PathTankController* killer = TankOf(originalSourceNetViewId);
    // The enemy message needs a killer from another team that can still be found. Otherwise, as
    // after self-destruction or a teammate's hit, a message goes out only if the victim is the
    // local player's.
    if (killer && killer->team != tank->team) {
        dispatch(NotificationType::EnemyTankDestroyed, tank->team, tankUpgradeId,
                 IsLocalPlayer(killer->playerGameInfoId));
    } else if (IsLocalPlayer(tank->playerGameInfoId)) {
        dispatch(NotificationType::PlayerTankDestroyed, tank->team, tankUpgradeId);
    }
}

void TankDamageHandler::SpawnPickupUpgrades() {
    const PlayerGameInfoPtr& info = GetPlayerGameInfo();
    const Ref<BasePickupSpawner> spawner = _gameService->GetBasePickupSpawner();
    // The master alone spawns, or each client would add its own set of drops.
    if (!info || !spawner || !Use<Network>().IsMaster()) return;
    for (const auto& [gear, offset] : GearDrops) {
        // Gear at 1 or less drops nothing; above that, its value decides the rarity of the pickup.
        if (info->gearBelt[gear] <= 1) continue;
        const ItemRarity rarity = gameSettings->battleRoyaleSettings.GetRarityForGear(info->gearBelt[gear]);
        const Vec3 position = Self().Position();
        spawner->SpawnObject(PickupObjectTypes::Gear, position, position + offset, Self().Rotation(), rarity, false,
                             gear);
    }
}

}  // namespace Quorval
