#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Object.h"
#include "game/data/gamedb/SkillParam.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

struct TankUpgradeRecord;

/// What a tank's networked object is created with. It travels as an array of these seven values.
struct TankSpawnData {
    int idTankUpgrade = 0;
    int team = 0;
    /// The owner's place in the match's list of players.
    int playerIndex = 0;
    /// None for a bot.
    std::vector<SkillParam> skills;
    Vec3 position{0};
    /// Negative for a bot.
    int playerGameInfoId = 0;
    /// The barrel's pitch and the turret's yaw, carried over from the tank that was swapped for this one.
    std::optional<Vec2> turretPose;

    Net::Array Serialize() const;
    /// Nothing when any part is malformed or names no tank level.
    static std::optional<TankSpawnData> Deserialize(const Net::Array& values);
    /// That of the tank which `part` belongs to; nothing for a tank that was placed without any.
    static std::optional<TankSpawnData> Of(const Object& part);

    const TankUpgradeRecord& Upgrade() const;
    SkillEffect Skill(SkillType type) const { return SkillParam::CalcValue(skills, type); }
};

}  // namespace Quorval
