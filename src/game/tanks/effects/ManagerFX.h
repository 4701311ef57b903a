#pragma once

#include <map>
#include <vector>

#include "game/data/types/EffectTypes.h"
#include "game/framework/network/NetBehaviour.h"

namespace Quorval {

/// How an effect is played.
struct EffectOptions {
    /// The id of the view that it follows; with 0 it stays where it starts.
    int follow = 0;
    /// Only on this client.
    bool local = false;
    /// It goes on until it is stopped.
    bool loop = false;
    /// The id of a view that it keeps facing.
    int target = 0;
    bool mute = false;
};

/// Plays a battle's pooled effects on every client. Outside a battle its functions do nothing.
class ManagerFX : public NetBehaviour {
public:
    static constexpr int NoEffect = -1;

    /// Gives the id by which the effect can be stopped. `direction` is in Euler angles.
    static int PlayEffect(EffectTypes type, Vec3 position, Vec3 direction, const EffectOptions& options = {});
    /// With a duration, its particles have that long to die down.
    static void StopEffect(int id, float loopingStopDuration = 0);
    /// The effect stays where it is from now on.
    static void ClearTarget(int id);
    /// As `ClearTarget`, after a time.
    static void StopSyncEffect(int id, float duration);
    /// At once, and only on this client.
    static void Stop(int id);
    /// How many of a type are showing on this client.
    static int CountPlaying(EffectTypes type);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    struct Playing {
        Ref<Object> object;
        EffectTypes type;
        /// The player who has to stop it; nobody for one that ends by itself.
        int keeperId = Net::NoPlayer;
    };

    void DescribeRpcs(RpcTable& rpcs) override;
    void OnPlayerLeft(const Net::Player& player) override;
    void PlayEffectRPC(int id, EffectTypes type, Vec3 position, Vec3 direction, int value, bool forceLoop, int target,
                       bool mute, const Net::Player& sender);
    void StopEffectRPC(int id, float loopingStopDuration);
    void ClearTargetRPC(int id);
    void StopSyncEffectRPC(int id, float duration);

    Routine WarmUp();
    int GetUniqueIndex() const;
    Object* Find(int id) const;

    static inline Ref<ManagerFX> instance;

    /// In the order of `EffectTypes`.
    std::vector<Asset<Template>> effectList;
    std::map<int, Playing> _currentEffectDict;
};

}  // namespace Quorval
