#pragma once

#include "game/framework/Namespaces.h"

#include <optional>
#include <string>

namespace Engine {
class Behaviour;
}

namespace Quorval {

class AbilityTable;
class ChestPackTable;
class ChestPlayerRankTable;
class ChestTable;
class GameArenaPlayerRankTable;
class GameArenaTable;
class ItemPackTable;
class ItemTable;
class MissionGroupTable;
class MissionRewardTable;
class MissionTable;
class MissionTargetTable;
class PackTable;
class PlayerLevelTable;
class PlayerRankTable;
class RaitingRewardTable;
class SkillTable;
class SkillTreeConditionTable;
class SkillTreeTable;
class TankTable;
class TankUpgradeAbilityTable;
class TankUpgradeRewardTable;
class TankUpgradeTable;
class WeaponTable;

/// Owns the static game tables for the whole run. Asking for a table before it has loaded throws.
class DBManager {
public:
    /// Loads the tables, one a frame, as a routine of `initScript`, and then starts the player database.
    /// Does nothing while a load runs or after one has succeeded.
    static void Init(Behaviour& initScript);
    static bool WasInited();
    /// From 0 to 1.
    static float loadingProgress();
    /// Why the last load stopped, if it did.
    static std::optional<std::string> LoadError();

    static const ItemTable& itemTable();
    static const TankTable& tankTable();
    static const WeaponTable& weaponTable();
    static const AbilityTable& abilityTable();
    static const PackTable& packTable();
    static const PlayerRankTable& playerRankTable();
    static const PlayerLevelTable& playerLevelTable();
    static const GameArenaTable& gameArenaTable();
    static const ItemPackTable& itemPackTable();
    static const TankUpgradeTable& tankUpgradeTable();
    static const TankUpgradeRewardTable& tankUpgradeRewardTable();
    static const TankUpgradeAbilityTable& tankUpgradeAbilityTable();
    static const ChestTable& chestTable();
    static const ChestPackTable& chestPackTable();
    static const ChestPlayerRankTable& chestPlayerRankTable();
    static const GameArenaPlayerRankTable& gameArenaPlayerRankTable();
    static const SkillTreeTable& skillTreeTable();
    static const SkillTable& skillTable();
    static const SkillTreeConditionTable& skillTreeConditionTable();
    static const MissionGroupTable& missionGroupTable();
    static const MissionTable& missionTable();
    static const MissionTargetTable& missionTargetTable();
    static const MissionRewardTable& missionRewardTable();
    static const RaitingRewardTable& raitingRewardTable();
};

}  // namespace Quorval
