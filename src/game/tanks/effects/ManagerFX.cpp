/*
 * Plays effects from a shared pool and keeps, on each client, a map from effect id to the pooled
 * object showing it. PlayEffect draws the id on the calling client and sends it with the RPC, so
 * that a later stop names the same effect everywhere. The handlers for stopping look the id up in
 * their own map and do nothing if it is gone. Entries leave the map when they are stopped, or in
 * OnUpdate once their object is gone or inactive.
 */
#include "game/tanks/effects/ManagerFX.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "game/framework/pools/GamePoolManager.h"
#include "game/framework/pools/GamePoolTimer.h"
#include "game/framework/utility/URandom.h"
#include "game/tanks/camera/Brask_MainCamera.h"
#include "game/tanks/effects/ManagerFXPoolSettings.h"
#include "game/tanks/effects/SyncObjectToNetView.h"

namespace Quorval {
namespace {

const Registered<ManagerFX> registered;
const Registered<ManagerFXPoolSettings> registeredPoolSettings;

constexpr int DefaultAverageCount = 6;
constexpr int IdCount = 100'000;
constexpr float FarthestEffect = 100'000;

/// Each effect is played once before the battle, far below the ground, so that its first real use loads nothing.
const Vec3 WarmUpPlace{0, -1000, 0};
constexpr float EffectInitDistance = 20;
constexpr float WarmUpSeconds = 2;

// Returns false for an effect that is pooled already, so one listed twice is warmed up once. The
// pool settings sit on a component of the template, so a short-lived sample is made to read them;
// without that component the defaults apply.
bool AddToPool(const Asset<Template>& effect) {
    if (GamePoolManager::ContainsGameObjectInPool(GamePoolKeys::Fx, effect)) return false;
    GamePoolSettings settings{.averageCount = DefaultAverageCount};
    Object& sample = Instantiate(effect, {.position = WarmUpPlace});
    if (const auto* own = sample.Get<ManagerFXPoolSettings>()) settings = own->gamePoolSettings;
    sample.Destroy();
    settings.isUseAverageCount = false;
    GamePoolManager::AddGameObjectToPool(GamePoolKeys::Fx, effect, DefaultAverageCount, settings);
    return true;
}

}  // namespace

void ManagerFX::Describe(Fields& fields) {
    fields.Required("effectList", effectList);
}

void ManagerFX::DescribeRpcs(RpcTable& rpcs) {
    rpcs.Add("PlayEffectRPC", &ManagerFX::PlayEffectRPC);
    rpcs.Add("StopEffectRPC", &ManagerFX::StopEffectRPC);
    rpcs.Add("ClearTargetRPC", &ManagerFX::ClearTargetRPC);
    rpcs.Add("StopSyncEffectRPC", &ManagerFX::StopSyncEffectRPC);
}

void ManagerFX::OnCreate() {
    instance = this;
    // The pool has to exist before WarmUp fills it.
    GamePoolManager::CreatePool(GamePoolKeys::Fx);
    Run(WarmUp());
}

// Moves the camera rig to the warm-up place for one frame and plays each effect 20 units ahead of
// it, so that they are in view. With a forward of (0, 0, 1) the stage is (0, -1000, 20).
Routine ManagerFX::WarmUp() {
    const Camera* main = Camera::Main();
    const auto* rig = main ? main->Self().GetAbove<Brask_MainCamera>() : nullptr;
    const Ref<Object> camera = rig ? &rig->Self() : nullptr;
    const Vec3 home = camera ? camera->Position() : Vec3{0};
    const Vec3 stage = WarmUpPlace + (main ? main->Self().Forward() : Axis::Forward) * EffectInitDistance;
    if (camera) camera->SetPosition(WarmUpPlace);

    for (std::size_t i = 0; i < effectList.size(); ++i) {
        if (!AddToPool(effectList[i])) continue;
        // Played locally, since each client warms up its own pool. The delayed call is Stop for
        // the same reason: StopEffect would send an RPC to all.
        const int id = PlayEffect(static_cast<EffectTypes>(i), stage, Vec3{0}, {.local = true, .mute = true});
        After(WarmUpSeconds, [id] { Stop(id); });
    }
    co_await NextFrame();
    // If something else has moved the rig during that frame, its new position is kept.
    if (camera && camera->Position() == WarmUpPlace) camera->SetPosition(home);
}

void ManagerFX::OnUpdate() {
    // Effects that end by themselves never pass through Stop. Without this sweep their ids would
    // stay taken and CountPlaying would go on counting them.
    std::erase_if(_currentEffectDict,
                  [](const auto& entry) { return !entry.second.object || !entry.second.object->IsActive(); });
}

// Starts at a random id and steps past those in use, going from 99,999 back to 0. It sees only
// this client's map, so the random start is what makes clashes with ids drawn by other clients
// rare.
int ManagerFX::GetUniqueIndex() const {
    int id = URandom::visual().Range(0, IdCount);
    for (int tries = 1; tries < IdCount && _currentEffectDict.contains(id); ++tries) id = (id + 1) % IdCount;
    return id;
}

Object* ManagerFX::Find(int id) const {
    const auto found = _currentEffectDict.find(id);
    return found == _currentEffectDict.end() ? nullptr : found->second.object.Get();
}

int ManagerFX::PlayEffect(EffectTypes type, Vec3 position, Vec3 direction, const EffectOptions& options) {
    if (!instance) return NoEffect;
    const int id = instance->GetUniqueIndex();
    // The names bind by position, so they must keep the order of the fields in EffectOptions;
    // swapping two fields of the same type there would still compile.
    const auto& [follow, local, loop, target, mute] = options;
    if (local) {
        // No RPC supplies the sender here, so the local player is passed by hand.
        instance->PlayEffectRPC(id, type, position, direction, follow, loop, target, mute,
                                Use<Network>().LocalPlayer());
    } else {
        instance->Rpc(&ManagerFX::PlayEffectRPC, Target::All, id, type, position, direction, follow, loop, target,
                      mute);
    }
    return id;
}

void ManagerFX::StopEffect(int id, float loopingStopDuration) {
    if (instance && id != NoEffect) instance->Rpc(&ManagerFX::StopEffectRPC, Target::All, id, loopingStopDuration);
}

void ManagerFX::ClearTarget(int id) {
    if (instance && id != NoEffect) instance->Rpc(&ManagerFX::ClearTargetRPC, Target::All, id);
}

void ManagerFX::StopSyncEffect(int id, float duration) {
    if (instance && id != NoEffect) instance->Rpc(&ManagerFX::StopSyncEffectRPC, Target::All, id, duration);
}

// An id that is no longer in the map is ignored, so a delayed stop may arrive after the effect has
// ended.
void ManagerFX::Stop(int id) {
    Object* effect = instance ? instance->Find(id) : nullptr;
    if (!effect) return;
    instance->_currentEffectDict.erase(id);
    GamePoolManager::StopTrailPath(effect);
    GamePoolManager::StopLoopParticles(effect);
    GamePoolManager::ReturnGameObjectToPool(effect, true);
    // The pool would leave it showing for another frame, in the middle of the arena.
    effect->SetActive(false);
}

int ManagerFX::CountPlaying(EffectTypes type) {
    const auto isOfType = [type](const auto& entry) { return entry.second.type == type; };
    return instance ? static_cast<int>(std::ranges::count_if(instance->_currentEffectDict, isOfType)) : 0;
}

void ManagerFX::PlayEffectRPC(int id, EffectTypes type, Vec3 position, Vec3 direction, int value, bool forceLoop,
                              int target, bool mute, const Net::Player& sender) {
    if (id < 0 || id >= IdCount || glm::length(position) > FarthestEffect) {
        return Log::Warning("Dropped a malformed effect from player {}", sender.id);
    }
    // A negative type turns into a huge index in this cast, so the single comparison below covers
    // both ends of the list.
    const auto index = static_cast<std::size_t>(type);
    Object* effect = index < effectList.size()
                         ? GamePoolManager::GetGameObjectFromPool(GamePoolKeys::Fx, effectList[index])
                         : nullptr;
    if (!effect) return;

    effect->SetParent(nullptr);
    effect->SetPosition(position);
    effect->SetEuler(direction);
    // A pooled object keeps the state of its last use, so sounds and timer are set both ways each
    // time, not just for a muted or looping effect.
    for (SoundSource* sound : effect->GetAllBelow<SoundSource>(true)) sound->SetEnabled(!mute);
    if (auto* timer = effect->Get<GamePoolTimer>()) timer->isTimerEnabled = !forceLoop;
    // The payload holds the view to follow and then the view to face, the order in which
    // SyncObjectToNetView reads them.
    GamePoolManager::ActivateGameObjectWithParticles(effect, {value, target}, forceLoop);

    // The object may have come back to the pool so lately that its last id is not forgotten yet.
    std::erase_if(_currentEffectDict, [effect](const auto& entry) { return entry.second.object == effect; });
    // Only a forced loop records its sender, which is what OnPlayerLeft looks for.
    _currentEffectDict.insert_or_assign(id, Playing{effect, type, forceLoop ? sender.id : Net::NoPlayer});
}

void ManagerFX::StopEffectRPC(int id, float loopingStopDuration) {
    if (loopingStopDuration <= 0 || !Find(id)) return Stop(id);
    GamePoolManager::StopLoopParticles(Find(id));
    After(loopingStopDuration, [id] { Stop(id); });
}

void ManagerFX::ClearTargetRPC(int id) {
    const Object* effect = Find(id);
    if (auto* follower = effect ? effect->Get<SyncObjectToNetView>() : nullptr) follower->ClearTarget();
}

void ManagerFX::StopSyncEffectRPC(int id, float duration) {
    if (duration <= 0 || !Find(id)) return ClearTargetRPC(id);
    After(duration, [this, id] { ClearTargetRPC(id); });
}

/// Nobody else would ever stop the looping effects that the player started.
void ManagerFX::OnPlayerLeft(const Net::Player& player) {
    // Stop erases from the map, which would invalidate the iterator of a loop over the map itself,
    // so this runs over a copy.
    for (const auto snapshot = _currentEffectDict; const auto& [id, playing] : snapshot) {
        if (playing.keeperId == player.id) Stop(id);
    }
}

}  // namespace Quorval
