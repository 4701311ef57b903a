/*
 * Packs a tank's spawn values into a network array and reads them back, rejecting arrays that do
 * not fit. The values are told apart by position alone, so Serialize and Deserialize must list
 * them in the same order. Of parses the array anew on each call, from the NetView found for the
 * given part.
 */
#include "game/tanks/TankSpawnData.h"

#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/TankUpgradeTable.h"
#include "game/framework/network/NetView.h"

namespace Quorval {
namespace {

/// Far beyond any arena, yet near enough for the physics to count with.
constexpr float FarthestSpawn = 100'000;

}  // namespace

Net::Array TankSpawnData::Serialize() const {
    const Net::Value skillList = skills.empty() ? Net::Value() : Net::Value(SkillParam::ConvertToObjects(skills));
    const Net::Value pose = turretPose ? Net::Value(std::vector{turretPose->x, turretPose->y}) : Net::Value();
    return Net::Pack(idTankUpgrade, team, playerIndex, skillList, position, playerGameInfoId, pose);
}

std::optional<TankSpawnData> TankSpawnData::Deserialize(const Net::Array& values) {
    TankSpawnData data;
    Net::Value skillList;
    std::optional<std::vector<float>> pose;
    // Finiteness is checked first, because a NaN position would pass the distance test below:
    // every comparison with NaN is false.
    if (!Net::IsFinite(values) || !Net::Unpack(values, data.idTankUpgrade, data.team, data.playerIndex, skillList,
                                               data.position, data.playerGameInfoId, pose)) {
        return std::nullopt;
    }
    const auto skills = skillList.IsNull() ? std::vector<SkillParam>() : SkillParam::ConvertToParams(skillList);
    // A pose is optional, but one that is present needs exactly two numbers, pitch and yaw.
    if (!skills || (pose && pose->size() != 2) || glm::length(data.position) > FarthestSpawn ||
        !DBManager::tankUpgradeTable().GetRecordById(data.idTankUpgrade)) {
        return std::nullopt;
    }
    data.skills = *skills;
    if (pose) data.turretPose = Vec2{pose->front(), pose->back()};
    return data;
}

std::optional<TankSpawnData> TankSpawnData::Of(const Object& part) {
    const NetView* view = part.GetAbove<NetView>();
    return view ? Deserialize(view->SpawnData()) : std::nullopt;
}

// The record is dereferenced unchecked, so the id must exist in the table; Deserialize lets only
// such ids through.
const TankUpgradeRecord& TankSpawnData::Upgrade() const {
    return *DBManager::tankUpgradeTable().GetRecordById(idTankUpgrade);
}

}  // namespace Quorval
