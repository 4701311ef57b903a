#pragma once

#include <string_view>

#include "engine/scene/Object.h"
#include "game/framework/notifications/Payload.h"
#include "game/framework/pools/GamePoolSettings.h"

namespace QuorvalDI {

namespace GamePoolKeys {
inline constexpr std::string_view Fx = "FX";
inline constexpr std::string_view BaseBullets = "BB";
}  // namespace GamePoolKeys

/// Named pools of reusable objects. They all go with the scene. Given no object, a function does nothing.
namespace GamePoolManager {

/// Does nothing when there is a pool of that name.
void CreatePool(std::string_view name);
/// Gives the template's id in the pool, or -1 without the pool or a template. Only the first registration counts.
int AddGameObjectToPool(std::string_view poolName, const Asset<Template>& prefab, int count,
                        GamePoolSettings settings = {});
bool ContainsGameObjectInPool(std::string_view poolName, const Asset<Template>& prefab);
bool ContainsGameObjectInPool(std::string_view poolName, int objectId);

/// A free instance, still inactive; the pool grows when it has none. Null for a template that was not registered.
Object* GetGameObjectFromPool(std::string_view poolName, const Asset<Template>& prefab);
Object* GetGameObjectFromPool(std::string_view poolName, int objectId);

/// `value` reaches the object's `IPoolListener`s.
void ActivateGameObject(Object* object, const Payload& value = {});
/// Also restarts its particles and trails, and the clip "Play" of its animators.
void ActivateGameObjectWithParticles(Object* object, const Payload& value, bool forceLoop);
void StopLoopParticles(Object* object);
/// Hides its trails until it is next activated with particles.
void StopTrailPath(Object* object);

/// The instance is free a frame later. False for one that is not in use, or that is of no pool and was not destroyed.
bool ReturnGameObjectToPool(Object* object, bool destroyNonPoolObject);

void ClearPool(std::string_view name);
void ClearAll();

}  // namespace GamePoolManager
}  // namespace QuorvalDI
