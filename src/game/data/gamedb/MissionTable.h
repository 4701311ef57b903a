#pragma once

#include "game/data/storage/DBTable.h"
#include "game/data/types/MissionTypes.h"

namespace Quorval {

/// Missions of which the player gets one each period.
struct MissionGroupRecord : DBRecord {
    std::string code;
    MissionPeriodTypes idMissionPeriodType = MissionPeriodTypes::Daily;

    void Describe(Fields& fields);
};

class MissionGroupTable : public GameTable<MissionGroupRecord> {
public:
    MissionGroupTable();
};

struct MissionRecord : DBRecord {
    std::string code;
    int idMissionGroup = 0;
    std::string name;         ///< A text key.
    std::string description;  ///< A text key.
    int weight = 0;

    void Describe(Fields& fields);
};

class MissionTable : public GameTable<MissionRecord> {
public:
    MissionTable();

    /// A weighted draw; null for a group without missions.
    const MissionRecord* GetRandomRecordByGroup(int idMissionGroup) const;
};

struct MissionTargetRecord : DBRecord {
    int idMission = 0;
    MissionTargetTypes idMissionTargetType = MissionTargetTypes::PlayRound;
    std::string description;  ///< A text key.
    int param = 0;            ///< The amount to reach.

    void Describe(Fields& fields);
};

class MissionTargetTable : public GameTable<MissionTargetRecord> {
public:
    MissionTargetTable();

    std::vector<const MissionTargetRecord*> GetMissionTargets(int idMission) const;
};

/// The chest that a mission pays at one rank.
struct MissionRewardRecord : DBRecord {
    int idMission = 0;
    int idPlayerRank = 0;
    int idChest = 0;

    void Describe(Fields& fields);
};

class MissionRewardTable : public GameTable<MissionRewardRecord> {
public:
    MissionRewardTable();

    const MissionRewardRecord* GetReward(int idMission, int idPlayerRank) const;
};

}  // namespace Quorval
