/*
 * Turns lists of skill effects and learned trees into flat network arrays and back, and sums the
 * effects of one kind. Both types go through the same pair of templates, which cut the array into
 * pieces of ParamCount values. Reading is all or nothing: one bad piece rejects the list, and
 * CalcValue then answers with the neutral effect.
 */
#include "game/data/gamedb/SkillParam.h"

#include "engine/core/EnumName.h"
#include "game/data/gamedb/SkillTable.h"

namespace Quorval {
namespace {

template <class Param>
Net::Array Flatten(const std::vector<Param>& params) {
    Net::Array objects;
    for (const Param& param : params) std::ranges::move(param.Serialize(), std::back_inserter(objects));
    return objects;
}

template <class Param>
std::optional<std::vector<Param>> Unflatten(const Net::Value& value) {
    const Net::Array* objects = value.If<Net::Array>();
    // The length check also keeps the loop from stepping past the end: 7 values cannot be split
    // into triples and are refused. An empty array is valid and gives an empty list.
    if (!objects || objects->size() % Param::ParamCount != 0) return std::nullopt;
    std::vector<Param> params;
    for (auto first = objects->begin(); first != objects->end(); first += Param::ParamCount) {
        if (!params.emplace_back().Deserialize(Net::Array(first, first + Param::ParamCount))) return std::nullopt;
    }
    return params;
}

}  // namespace

// The value goes to only one of the two parameters. The other keeps its 0, which adds nothing to
// the sum.
SkillParam::SkillParam(const SkillRecord& skillRecord, int skillLevel) : idSkill(skillRecord.idSkillType) {
    const bool adds = skillRecord.idSkillApplyType == SkillProgressTypes::Additive;
    (adds ? addParam : mulParam) = skillRecord.GetValue(skillLevel);
}

Net::Array SkillParam::Serialize() const {
    return Net::Pack(idSkill, addParam, mulParam);
}

bool SkillParam::Deserialize(const Net::Array& objects) {
    int number = 0;
    // The kind is read as a plain int because it must be checked before it becomes a SkillType.
    // Infinity would pass the sign test below, so finiteness is tested separately. After a false
    // result the object may be partly overwritten.
    if (!Net::IsFinite(objects) || !Net::Unpack(objects, number, addParam, mulParam)) return false;
    const std::optional<SkillType> kind = EnumFromInt<SkillType>(number);
    if (kind) idSkill = *kind;
    // A negative share could bring the summed factor to 0, and figures are divided by it.
    return kind && addParam >= 0 && mulParam >= 0;
}

Net::Array SkillParam::ConvertToObjects(const std::vector<SkillParam>& skillParams) {
    return Flatten(skillParams);
}

std::optional<std::vector<SkillParam>> SkillParam::ConvertToParams(const Net::Value& objects) {
    return Unflatten<SkillParam>(objects);
}

SkillEffect SkillParam::CalcValue(const std::vector<SkillParam>& skillParams, SkillType idSkill) {
    // The factor starts at 1 and shares are added, not multiplied. Shares of 0.1 and 0.2 with an
    // addition of 5 give a factor of 1.3, so Raise turns 100 into 135.
    SkillEffect effect;
    for (const SkillParam& param : skillParams) {
        if (param.idSkill != idSkill) continue;
        effect.add += param.addParam;
        effect.mul += param.mulParam;
    }
    // Finite floats can still overflow to infinity when summed, and then the whole effect is
    // discarded in favour of the neutral one.
    return std::isfinite(effect.add) && std::isfinite(effect.mul) ? effect : SkillEffect{};
}

SkillEffect SkillParam::CalcValue(const Net::Value& skillParamData, SkillType idSkill) {
    const auto skillParams = ConvertToParams(skillParamData);
    return skillParams ? CalcValue(*skillParams, idSkill) : SkillEffect{};
}

Net::Array SkillTreeParam::Serialize() const {
    return Net::Pack(idSkillTree, level);
}

bool SkillTreeParam::Deserialize(const Net::Array& objects) {
    return Net::Unpack(objects, idSkillTree, level);
}

Net::Array SkillTreeParam::ConvertToObjects(const std::vector<SkillTreeParam>& trees) {
    return Flatten(trees);
}

std::optional<std::vector<SkillTreeParam>> SkillTreeParam::ConvertToParams(const Net::Value& objects) {
    return Unflatten<SkillTreeParam>(objects);
}

}  // namespace Quorval
