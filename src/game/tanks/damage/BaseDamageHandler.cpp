/*
 * Keeps an object's hit points in step between clients, from the first exchange to death and
 * removal. A hit enters through Damage: a shooter who is not the master applies it early, the
 * master applies its own copy, and SetHitPoints on the master reports the result to the others.
 * Accepts decides which reports a copy believes. Death starts Removal on each copy that learns of
 * it, and the owner finally destroys the object.
 */
#include "game/tanks/damage/BaseDamageHandler.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"
#include "game/data/settings/GameSettings.h"
#include "game/framework/audio/ISoundService.h"
#include "game/framework/audio/Sounds.h"
#include "game/online/analytics/AnalyticState.h"
#include "game/tanks/Match.h"
#include "game/tanks/ShotLayers.h"
#include "game/tanks/damage/BaseDamageZone.h"
#include "game/tanks/damage/PlayerTankDamageHandler.h"
#include "game/tanks/effects/ManagerFX.h"

namespace Quorval {
namespace {

const Registered<ObstacleDamageHandler> registered;

/// The least time between two blows that one object deals to obstacles.
constexpr float ObstacleDamagePause = 0.5f;
constexpr float GroundSearchLength = 100;
/// How long a new master takes the copies' reports of their hit points.
constexpr float SettlingTime = 5;

bool IsLocalPlayersTank(const Object* object) {
    const auto* handler = object ? object->Get<PlayerTankDamageHandler>() : nullptr;
    return handler && handler->IsMine();
}

/// Below the object or, failing that, above it.
std::optional<CastHit> FindGround(const Object& object) {
    // The rays start one step above the object's position, so ground level with it is still found
    // by the downward one.
    for (const Vec3& way : {-Axis::Up, Axis::Up}) {
        for (const CastHit& hit :
             Physics::RaycastAll({object.Position() + Axis::Up, way}, GroundSearchLength, ShotLayers)) {
            // The object's own colliders lie in the ray's way and must not count as ground.
            if (!hit.object->IsWithin(object)) return hit;
        }
    }
    return std::nullopt;
}

}  // namespace

void BaseDamageHandler::Describe(Fields& fields) {
    fields.Optional("startHitPoints", startHitPoints);
    fields.Optional("effectsOnDie", effectsOnDie);
    fields.Optional("destroyDelay", destroyDelay);
    fields.Optional("instantiateOnDestroy", instantiateOnDestroy);
    fields.Optional("projectToGroundOnDestroy", projectToGroundOnDestroy);
}

void BaseDamageHandler::DescribeRpcs(RpcTable& rpcs) {
    rpcs.Add("DamageToMasterClientRPC", &BaseDamageHandler::DamageToMasterClientRPC, RpcRule::ToMaster);
    rpcs.Add("HealToMasterClientRPC", &BaseDamageHandler::HealToMasterClientRPC, RpcRule::ToMaster);
    rpcs.Add("ApplyHelathRPC", &BaseDamageHandler::ApplyHelathRPC, RpcRule::FromControllerOrMaster);
    // No rule is given here; the handler itself stays silent on every copy but the owner's.
    rpcs.Add("RequestHitPointsRPC", &BaseDamageHandler::RequestHitPointsRPC);
    rpcs.Add("SettleHitPointsRPC", &BaseDamageHandler::SettleHitPointsRPC, RpcRule::ToMaster);
    rpcs.Add("SetArmorModRPC", &BaseDamageHandler::SetArmorModRPC, RpcRule::FromControllerOrMaster);
    rpcs.Add("SetInvulnerabiltyRPC", &BaseDamageHandler::SetInvulnerabiltyRPC, RpcRule::FromControllerOrMaster);
    rpcs.Add("SyncSimplyRemoveRPC", &BaseDamageHandler::SyncSimplyRemoveRPC, RpcRule::FromController);
}

// Joining the battle

void BaseDamageHandler::onAppInitialized() {
    Run(InitWhenBattleExists());
}

Routine BaseDamageHandler::InitWhenBattleExists() {
    co_await NextFrame();
    co_await Until(Match::HasGameMode);
    // Accepts refuses reports until this is set, so it must come before Init asks for the hit
    // points.
    initialised = true;
    Init();
    // These players asked before there was a figure to give. Answered then, they would have got 0
    // with a change of 0, which Accepts refuses, and they would have stayed without hit points.
    for (const int asker : std::exchange(earlyAskers, {})) SendHealthTo(Recipient::Player(asker));
}

void BaseDamageHandler::Init() {
    RequestHitPoints();
    CheckDamageZone();
    dispatch(NotificationType::DamageHandlerCreated, this);
}

void BaseDamageHandler::RequestHitPoints() {
    if (IsMine()) {
        SetHitPoints(startHitPoints);
    } else {
        // The question goes to all the others, since only the owner's copy replies.
        Rpc(&BaseDamageHandler::RequestHitPointsRPC, Target::Others);
    }
}

void BaseDamageHandler::RequestHitPointsRPC(const Net::Player& sender) {
    if (!IsMine()) return;
    if (initialised) return SendHealthTo(sender);
    // A player who asks twice is noted once and gets one answer.
    if (std::ranges::count(earlyAskers, sender.id) == 0) earlyAskers.push_back(sender.id);
}

void BaseDamageHandler::SendHealthTo(Recipient asker) {
    // The figure doubles as the change. To an asker still at 0, an answer of 70 reads as a rise of
    // 70, which Accepts lets through; a change of 0 would be refused.
    Rpc(&BaseDamageHandler::ApplyHelathRPC, asker, hitPoints, originalSourceNetViewId, hitPoints);
}

void BaseDamageHandler::OnMasterChanged(const Net::Player&) {
    if (Use<Network>().IsMaster()) settlingUntil = Clock::Time() + SettlingTime;
    // A master who left may have taken the question with them; the object is then nobody's to answer for.
    if (initialised && !dead && hitPoints == 0) return RequestHitPoints();
    SettleWithNewMaster();
    // Ownership may have passed here after the object died on this copy. If no sign came that the
    // former owner had the death, the new one handles it, and the exchange makes that happen once.
    if (dead && IsMine() && !std::exchange(deathReachedOwner, true)) OnDeathInherited();
}

/// The hits that reached a master in its last moments went with it, though their shooters applied them. So each copy
/// that is lower than new tells the new master, which takes the lowest and passes it on, as it would have at the time.
void BaseDamageHandler::SettleWithNewMaster() {
    // A living copy with 0 hit points has not had its first answer yet, so it is not counted as
    // hurt.
    const bool isHurt = dead || (hitPoints > 0 && hitPoints < startHitPoints);
    if (!initialised || !isHurt) return;
    if (Use<Network>().IsMaster()) {
        // Measured from full health the change is negative, so receivers treat it as a loss and
        // take it only if it is below their own figure. At 40 of 100 it is -60.
        Rpc(&BaseDamageHandler::ApplyHelathRPC, Target::Others, hitPoints, originalSourceNetViewId,
            hitPoints - startHitPoints);
    } else {
        Rpc(&BaseDamageHandler::SettleHitPointsRPC, Target::Master, hitPoints, originalSourceNetViewId);
    }
}

void BaseDamageHandler::SettleHitPointsRPC(int reportedHitPoints, int source) {
    // The reports answer a takeover; at any other time they are no copy's business.
    if (Clock::Time() > settlingUntil) return Log::Warning("Dropped a late health report for view {}", ViewId());
    // The -1 marks the report as a loss, whatever its size. A master at 50 takes a report of 30
    // and ignores one of 60.
    if (reportedHitPoints >= hitPoints || !Accepts(hitPoints, reportedHitPoints, -1)) return;
    originalSourceNetViewId = source;
    // On the master this also reports the lower figure to the others.
    SetHitPoints(reportedHitPoints);
}

void BaseDamageHandler::CheckDamageZone() {
    // A single zone anywhere below means the zones were laid out on purpose, so none are added.
    if (Self().GetBelow<BaseDamageZone>(true)) return;
    for (const Collider* collider : Self().GetAllBelow<Collider>(true)) {
        // An object with two colliders comes up twice here, and gets its zone only the first time.
        if (!collider->Self().Get<BaseDamageZone>()) collider->Self().Add<BaseDamageZone>();
    }
}

// Hits and heals

int BaseDamageHandler::CalculateDamage(const DamageParams& packet, const Object& target) {
    const auto* handler = target.Get<BaseDamageHandler>();
    // Heals are measured here too, so invulnerability stops them as it stops hits.
    return handler && handler->IsInvulNerability() ? 0 : packet.Worth();
}

void BaseDamageHandler::Damage(const DamageParams& packet) {
    if (dead || Match::Phase() == GamePhase::NotStarted || CalculateDamage(packet, Self()) <= 0) return;
    // Shows the hit without waiting for the network. The master skips this, because the call below
    // reaches its own copy and the hit would count twice.
    if (!Use<Network>().IsMaster() && ViewId() != 0) ApplyHit(packet);
    Rpc(&BaseDamageHandler::DamageToMasterClientRPC, Target::Master, packet.Serialize());
}

void BaseDamageHandler::DamageToMasterClientRPC(Net::Array values, const Net::Player& sender) {
    const auto packet = DamageParams::Deserialize(values);
    if (!packet || packet->damage <= 0) return;
    // The master's own game is the judge, of its bots' hits too.
    if (sender.id != Use<Network>().LocalPlayer().id && !TakesHitFrom(*packet, sender.id)) return;
    ApplyHit(*packet);
}

void BaseDamageHandler::ApplyHit(const DamageParams& packet) {
    const int amount = CalculateDamage(packet, Self());
    if (hitPoints <= 0 || amount <= 0) return;
    // Set before the hit points change, since both the damage tally and the report to the others
    // read it.
    originalSourceNetViewId = packet.sourceNetViewId;
    // PreDamage returns what is left for the hit points. If 20 of a 30-point hit get through, 100
    // becomes 80; if nothing does, SetHitPoints sees no change and sends no report.
    const int unabsorbed = PreDamage(amount);
    SetHitPoints(hitPoints - unabsorbed);
}

void BaseDamageHandler::Heal(const DamageParams& packet) {
    if (!Match::IsUnderWay() || hitPoints <= 0 || CalculateDamage(packet, Self()) <= 0) return;
    // Unlike a hit, a heal is not applied early: the sender sees it when the master reports it.
    Rpc(&BaseDamageHandler::HealToMasterClientRPC, Target::Master, packet.Serialize());
}

void BaseDamageHandler::HealToMasterClientRPC(Net::Array values) {
    const auto packet = DamageParams::Deserialize(values);
    const int amount = packet && packet->damage > 0 ? CalculateDamage(*packet, Self()) : 0;
    if (hitPoints <= 0 || amount <= 0) return;
    originalSourceNetViewId = packet->sourceNetViewId;
    SetHitPoints(hitPoints + amount);
}

void BaseDamageHandler::SetHitPoints(int value) {
    // Once dead, the object takes no further change, so Die runs at most once and nothing revives
    // it.
    if (dead || value == hitPoints) return;
    const int delta = value - hitPoints;
    if (value <= 0 && hitPoints > 0) {
        // Set before Die, so that a change made from within it is refused.
        dead = true;
        deathReachedOwner = IsMine();
        Die();
    }
    // There is a ceiling but no floor: 10 points less a blow of 30 leave -20. Tests for death
    // therefore use <= 0.
    hitPoints = std::min(value, startHitPoints);
    OnHealthChange(delta);
    if (Use<Network>().IsMaster()) {
        Rpc(&BaseDamageHandler::ApplyHelathRPC, Target::Others, hitPoints, originalSourceNetViewId, delta);
    }
}

bool BaseDamageHandler::Accepts(int current, int reported, int delta) const {
    if (reported < -DamageParams::LargestAmount || reported > DamageParams::LargestAmount) {
        Log::Warning("Dropped a malformed health report for view {}", ViewId());
        return false;
    }
    // A rise is believed as it stands, a loss only if it leads below the current figure. At 50, a
    // report of 40 with -10 passes, while an older one of 60 with -5 is dropped. A shooter who
    // already applied a hit is thus not charged again by its echo.
    return initialised && !dead && (delta > 0 || (delta != 0 && reported < current));
}

void BaseDamageHandler::ApplyHelathRPC(int newHitPoints, int source, int deltaHitPoints) {
    if (Accepts(hitPoints, newHitPoints, deltaHitPoints)) {
        originalSourceNetViewId = source;
        SetHitPoints(newHitPoints);
    }
    // Only the master or the owner reports; either way the owner has had the death.
    if (dead && newHitPoints <= 0) deathReachedOwner = true;
}

void BaseDamageHandler::OnHealthChange(int deltaHitPoints) {
    dispatch(NotificationType::HealthPointsChange, this);
    if (deltaHitPoints >= 0) return;

    const int loss = -deltaHitPoints;
    if (originalSourceNetViewId > 0) {
        // Adds up the loss for each source with the time of its latest hit. The cap bounds the sum
        // however long the battle lasts.
        AssistDamage& entry = assistDamage[originalSourceNetViewId];
        entry = {std::min(entry.value + loss, DamageParams::LargestAmount), Clock::Time()};
    }
    const NetView* sourceView = NetView::Find(originalSourceNetViewId);
    // The attacker's view may be gone by now; the loss is then announced with a null source.
    Object* source = sourceView ? &sourceView->Self() : nullptr;
    dispatch(NotificationType::DamageTarget, source, Self(), loss);
    if (IsLocalPlayersTank(source)) AnalyticState::CountDamageDealt(loss);
    if (IsLocalPlayersTank(&Self())) AnalyticState::CountDamageTaken(loss);
}

// Protection

void BaseDamageHandler::SetArmorMod(float value) {
    Rpc(&BaseDamageHandler::SetArmorModRPC, Target::All, value);
}

void BaseDamageHandler::SetArmorModRPC(float value) {
    if (value < 0) return Log::Warning("Dropped a negative armour multiplier for view {}", ViewId());
    armorMod = value;
}

bool BaseDamageHandler::IsInvulNerability() const {
    const double now = Use<Network>().Time();
    // The start counts and the end does not, so equal times give no protection. Network time is
    // used for both, as the window is sent to every client.
    return now >= startInvulnerabilityTime && now < endInvulnerabilityTime;
}

void BaseDamageHandler::SetInvulnerabilty(float startTime, float endTime) {
    Rpc(&BaseDamageHandler::SetInvulnerabiltyRPC, Target::All, startTime, endTime);
}

void BaseDamageHandler::SetInvulnerabiltyRPC(float startTime, float endTime) {
    startInvulnerabilityTime = startTime;
    endInvulnerabilityTime = endTime;
    // If the shield already shows, its routine picks up the new end by itself; a second one would
    // only double the effect.
    if (Use<Network>().Time() < endTime && !idEffectInvulnerability) Run(ShowInvulnerability());
}

Routine BaseDamageHandler::ShowInvulnerability() {
    const EffectOptions options{.follow = ViewId(), .local = true, .loop = true};
    idEffectInvulnerability =
        ManagerFX::PlayEffect(EffectTypes::InvulnerabilityShield, Self().Position(), Vec3{0}, options);
    while (Use<Network>().Time() < endInvulnerabilityTime) co_await NextFrame();
    StopInvulnerabilityEffect();
}

void BaseDamageHandler::StopInvulnerabilityEffect() {
    // Both the routine and the object's leaving come here. The exchange empties the id, so the
    // later call does nothing.
    if (const auto id = std::exchange(idEffectInvulnerability, std::nullopt)) ManagerFX::Stop(*id);
}

// Contacts

void BaseDamageHandler::OnContact(const Contact& contact) {
    OnTriggerEnter(contact.other);
}

void BaseDamageHandler::OnTriggerEnter(Collider& other) {
    if (other.Self().Layer() == CustomLayers::DeathZone) DestroySelf();
    if (other.Self().Layer() == CustomLayers::Obstacle) GetDamageFromObstacle(other.Self());
}

void BaseDamageHandler::GetDamageFromObstacle(Object& obstacle) {
    // The blow lands on the handler above the obstacle, not on this object, which only keeps the
    // time of it.
    auto* victim = obstacle.GetAbove<BaseDamageHandler>();
    const bool tooSoon =
        _lastTimeDamageFromObstacle && Clock::Time() - *_lastTimeDamageFromObstacle < ObstacleDamagePause;
    if (!victim || tooSoon) return;
    // Noted only when a blow is dealt. After one at 0 s, a touch at 0.3 s is ignored and does not
    // prolong the pause.
    _lastTimeDamageFromObstacle = Clock::Time();
    victim->Damage(
        {.damage = gameSettings->damageFromObstacle, .sourceNetViewId = NetView::IdOf(&obstacle), .ignoreArmor = 1});
}

void BaseDamageHandler::DestroySelf() {
    // Repeated contacts must not start a second routine beside the first.
    if (!selfDestruction.IsRunning()) selfDestruction = Run(SelfDestruction());
}

Routine BaseDamageHandler::SelfDestruction() {
    // One blow may not be enough: Damage refuses it during invulnerability or before the battle
    // starts, and PreDamage may absorb part. It is therefore repeated each frame with whatever is
    // left.
    while (hitPoints > 0) {
        Damage({.damage = hitPoints, .sourceNetViewId = ViewId(), .ignoreArmor = 1});
        co_await NextFrame();
    }
}

// Leaving

void BaseDamageHandler::SetSimplyRemove(bool value) {
    _simplyRemove = value;
    if (IsMine()) Rpc(&BaseDamageHandler::SyncSimplyRemoveRPC, Target::Others, value);
}

void BaseDamageHandler::Die() {
    for (const EffectTypes effect : effectsOnDie) {
        ManagerFX::PlayEffect(effect, Self().Position(), Self().Euler(), {.local = true});
        _soundService->PlaySound(Self(), Sounds::ExplosionBuildDestroy, true);
    }
    Run(Removal());
}

Routine BaseDamageHandler::Removal() {
    co_await Seconds(destroyDelay);
    // Comes before the destruction, while the object's position and rotation can still place the
    // remains.
    Leave();
    // Usually the owner's word ends this wait; if the owner is a master who leaves first, the task passes on.
    while (!IsMine()) co_await NextFrame();
    Use<Network>().Destroy(Self());
}

void BaseDamageHandler::InstantiateOnDestroy() {
    for (const auto& remains : instantiateOnDestroy)
        Instantiate(remains, {.position = Self().Position(), .rotation = Self().Rotation()});
    const auto ground = projectToGroundOnDestroy.empty() ? std::nullopt : FindGround(Self());
    if (!ground) return;
    for (const auto& mark : projectToGroundOnDestroy) {
        // Lifted 0.1 along the surface normal, so that the mark does not lie in the same plane as
        // the ground.
        Instantiate(mark, {ground->body, ground->point + ground->normal * 0.1f, LookRotation(ground->normal)});
    }
}

/// The owner's word may arrive before this copy's own delay is over, so either of them leads here.
void BaseDamageHandler::Leave() {
    if (std::exchange(hasLeft, true)) return;
    // An object removed while still alive leaves no remains, but still goes through
    // OnCustomDestroy.
    if (dead && Match::IsOnStage()) InstantiateOnDestroy();
    OnCustomDestroy();
}

void BaseDamageHandler::OnCustomDestroy() {
    StopInvulnerabilityEffect();
}

void BaseDamageHandler::OnDestroy() {
    DINetBehaviour::OnDestroy();
    // Covers a destruction that comes before Removal got this far; after a normal removal the call
    // returns at once.
    Leave();
}

}  // namespace Quorval
