#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/physics/ContactListener.h"
#include "game/data/types/EffectTypes.h"
#include "game/framework/core/DINetBehaviour.h"
#include "game/tanks/damage/DamageParams.h"

namespace QuorvalDI {
class ISoundService;
}

namespace Quorval {

class IGameService;
class IStateIcons;
struct GameSettings;

/// The health of a networked object.
///
/// Whoever causes a hit applies it to their own copy at once and sends it to the master, who applies it too and tells
/// everybody the result. A copy takes that result only when it is a heal or lower than its own, so all copies settle
/// on the lowest value. Heals are applied by the master alone.
///
/// It sends `DamageHandlerCreated` and `HealthPointsChange` with itself, and for each loss `DamageTarget` with the
/// source's object (or null), its own object and the amount.
class BaseDamageHandler : public DINetBehaviour, public ContactListener {
public:
    /// What a packet is worth against an object: nothing while that is invulnerable.
    static int CalculateDamage(const DamageParams& packet, const Object& target);

    void Describe(Fields& fields) override;
    void OnDestroy() override;

    void Damage(const DamageParams& packet);
    void Heal(const DamageParams& packet);
    /// Goes on hurting the object until it is dead.
    void DestroySelf();

    /// May be below 0. Another player's copy has 0 until its owner has answered.
    int HitPoints() const { return hitPoints; }
    /// Capped at `startHitPoints`. The master passes the value on.
    void SetHitPoints(int value);
    bool IsDead() const { return dead; }

    /// The object leaves without a wreck and without anybody getting credit.
    bool SimplyRemove() const { return _simplyRemove; }
    void SetSimplyRemove(bool value);

    /// Multiplies every hit that comes through a zone. Set on all clients.
    float ArmorMod() const { return armorMod; }
    void SetArmorMod(float value);

    bool IsInvulNerability() const;
    /// In network time.
    void SetInvulnerabilty(float startTime, float endTime);

    int startHitPoints = 0;
    /// The view that caused the last change.
    int originalSourceNetViewId = 0;
    /// For the battle screen, which floats a bar over the object.
    bool healthWidgetCreated = false;
    Ref<IStateIcons> enemyHealthWidget;

protected:
    struct AssistDamage {
        int value = 0;
        float lastTime = 0;
    };

    void onAppInitialized() override;
    void DescribeRpcs(RpcTable& rpcs) override;

    /// Once the battle's game mode exists.
    virtual void Init();
    virtual void OnHealthChange(int deltaHitPoints);
    /// Gives what is left of a hit for the hit points.
    virtual int PreDamage(int damage) { return damage; }
    /// Whether the master takes a hit that another member reports.
    virtual bool TakesHitFrom(const DamageParams& /*packet*/, int /*senderId*/) { return true; }
    /// The owner's answer to a copy that has just been made.
    virtual void SendHealthTo(Recipient asker);
    virtual void Die();
    /// Once, on a client that comes to own the object after it died elsewhere, when its owner of the time never
    /// confirmed the death: the credit that owner would have given is now this client's to give.
    virtual void OnDeathInherited() {}
    /// Once: at the end of the removal, or when the object is destroyed before that.
    virtual void OnCustomDestroy();

    /// Takes the object away after `destroyDelay`.
    Routine Removal();
    /// Whether a copy that holds `current` takes a reported value, which was reached by a change of `delta`.
    bool Accepts(int current, int reported, int delta) const;

    Inject<IGameService> _gameService{this};
    Inject<ISoundService> _soundService{this};
    Inject<GameSettings> gameSettings{this};
    int hitPoints = 0;
    /// By the source's view id.
    std::map<int, AssistDamage> assistDamage;

private:
    void DamageToMasterClientRPC(Net::Array values, const Net::Player& sender);
    void HealToMasterClientRPC(Net::Array values);
    void ApplyHelathRPC(int newHitPoints, int source, int deltaHitPoints);
    void RequestHitPointsRPC(const Net::Player& sender);
    /// A copy's value, for a master that has just taken over.
    void SettleHitPointsRPC(int reportedHitPoints, int source);
    void SetArmorModRPC(float value);
    void SetInvulnerabiltyRPC(float startTime, float endTime);
    void SyncSimplyRemoveRPC(bool value) { _simplyRemove = value; }

    void OnMasterChanged(const Net::Player& master) override;
    void OnTriggerEnter(Collider& other) override;
    void OnContact(const Contact& contact) override;
    void GetDamageFromObstacle(Object& obstacle);

    Routine InitWhenBattleExists();
    void RequestHitPoints();
    void SettleWithNewMaster();
    void CheckDamageZone();
    void ApplyHit(const DamageParams& packet);
    Routine SelfDestruction();
    Routine ShowInvulnerability();
    void StopInvulnerabilityEffect();
    void InstantiateOnDestroy();
    void Leave();

    std::vector<EffectTypes> effectsOnDie;
    float destroyDelay = 0;
    std::vector<Asset<Template>> instantiateOnDestroy;
    std::vector<Asset<Template>> projectToGroundOnDestroy;

    bool initialised = false;
    bool dead = false;
    bool hasLeft = false;
    /// The owner has seen this copy's death, and dealt with what only an owner does.
    bool deathReachedOwner = false;
    /// In game time: the end of the reports after this client took over as master.
    float settlingUntil = -1;
    bool _simplyRemove = false;
    float armorMod = 1;
    /// The players who asked for the hit points before there were any.
    std::vector<int> earlyAskers;
    std::optional<float> _lastTimeDamageFromObstacle;
    RoutineHandle selfDestruction;
    float startInvulnerabilityTime = 0;
    float endInvulnerabilityTime = 0;
    std::optional<int> idEffectInvulnerability;
};

/// The health of scenery that can be shot or driven down.
class ObstacleDamageHandler : public BaseDamageHandler {};

}  // namespace Quorval
