#pragma once

#include <optional>
#include <vector>

#include "game/data/types/SkillType.h"
#include "net/rooms/Value.h"

namespace Quorval {

struct SkillRecord;

/// All of a tank's effects of one kind, summed.
struct SkillEffect {
    float add = 0;
    float mul = 1;

    /// For a figure of which more is better.
    float Raise(float value) const { return value * mul + add; }
    /// For a figure of which less is better.
    float Lower(float value) const { return (value - add) / mul; }
    bool operator==(const SkillEffect&) const = default;
};

/// One effect of a learned skill. A list of them travels as a flat array of (int, float, float) triples.
struct SkillParam {
    static constexpr std::size_t ParamCount = 3;

    SkillType idSkill = SkillType::IncHitPoints;
    float addParam = 0;
    /// A share: it is added to 1 when effects are summed.
    float mulParam = 0;

    SkillParam() = default;
    SkillParam(SkillType kind, float add, float mul) : idSkill(kind), addParam(add), mulParam(mul) {}
    SkillParam(const SkillRecord& skillRecord, int skillLevel);
    bool operator==(const SkillParam&) const = default;

    Net::Array Serialize() const;
    /// False for anything but a known kind and two finite numbers that are not negative.
    bool Deserialize(const Net::Array& objects);
    static Net::Array ConvertToObjects(const std::vector<SkillParam>& skillParams);
    /// Nothing when the value is no array or any part of it is malformed.
    static std::optional<std::vector<SkillParam>> ConvertToParams(const Net::Value& objects);

    static SkillEffect CalcValue(const std::vector<SkillParam>& skillParams, SkillType idSkill);
    /// From the wire form. Absent or malformed data has no effect.
    static SkillEffect CalcValue(const Net::Value& skillParamData, SkillType idSkill);
};

/// One learned tree. A list of them travels as a flat array of (int, int) pairs.
struct SkillTreeParam {
    static constexpr std::size_t ParamCount = 2;

    int idSkillTree = 0;
    int level = 0;

    bool operator==(const SkillTreeParam&) const = default;

    Net::Array Serialize() const;
    bool Deserialize(const Net::Array& objects);
    static Net::Array ConvertToObjects(const std::vector<SkillTreeParam>& trees);
    /// Nothing when the value is no array or any part of it is malformed.
    static std::optional<std::vector<SkillTreeParam>> ConvertToParams(const Net::Value& objects);
};

}  // namespace Quorval
