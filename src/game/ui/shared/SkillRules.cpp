/*
 * Decides which skill levels the player may learn and buys them. A level must pass IsLearnable,
 * which looks at limits and requirements, and then CanPay, which looks at coins and skill points.
 * CanLearnAnySkill and LearnNextLevel apply the two in that order, the first silently and the
 * second with dialogs. The learned level is not stored separately: it is the number of the skill's
 * items in the inventory.
 */
#include "game/ui/shared/SkillRules.h"

#include "game/data/gamedb/DBManager.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserInventoryTable.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/framework/core/App.h"
#include "game/ui/shared/Wording.h"

namespace Quorval {

namespace {

bool CanPay(const SkillTreeRecord& skill, bool showDialog) {
    IPlayerDataService& player = App::Get<IPlayerDataService>();
    // Costs are looked up by the level already learned, so the first level is priced at 0 and the
    // step from 2 to 3 at 2.
    const int level = LearnedLevel(skill);
    // When coins are short, skill points are not asked about, so one attempt does not raise a
    // dialog for both.
    return player.IsEnoughCoins(skill.GetMoneyCost(level), showDialog) &&
           player.IsEnoughSkillPoints(skill.GetSkillPointCost(level), showDialog);
}

}  // namespace

int LearnedLevel(const SkillTreeRecord& skill) {
    return UserDBManager::userInventory().GetItemCount(skill.idItem);
}

std::vector<std::string> UnmetRequirements(const SkillTreeRecord& skill) {
    std::vector<std::string> lines;
    if (App::Get<IPlayerDataService>().PlayerLevel() < skill.playerLevel) {
        lines.push_back(Format(Worded("ids_player_level") + " {0}", skill.playerLevel));
    }
    const auto need = [&](TankTypes branch, int levels, std::string_view key) {
        // Needing 5 levels in a branch with 3 learned gives a line that says 2. A branch with
        // enough levels adds no line.
        const int missing = levels - UserDBManager::userInventory().GetSkillCount(branch);
        if (missing > 0) lines.push_back(Worded(key, missing));
    };
    need(TankTypes::Light, skill.spentLight, "ids_need_l_skills_upgraded");
    need(TankTypes::MBT, skill.spentMBT, "ids_need_mtb_skills_upgraded");
    need(TankTypes::TankDestroyer, skill.spentDestroyer, "ids_need_td_skills_upgraded");
    return lines;
}

bool IsLearnable(const SkillTreeRecord& skill) {
    // The level limit also keeps CanPay, which runs after this, from asking for the cost of a
    // level beyond the last.
    return !skill.useMinBrachValue && LearnedLevel(skill) < skill.maxSkillLevel && UnmetRequirements(skill).empty();
}

bool CanLearnAnySkill() {
    return DBManager::skillTreeTable().FindFirst(
        [](const SkillTreeRecord& skill) { return IsLearnable(skill) && CanPay(skill, false); });
}

bool LearnNextLevel(const SkillTreeRecord& skill) {
    // Only a shortage of means brings up a dialog; a skill that is not learnable is refused
    // silently.
    if (!IsLearnable(skill) || !CanPay(skill, true)) return false;
    const int level = LearnedLevel(skill);
    return UserDBManager::user().BuyItem(skill.idItem, skill.GetMoneyCost(level), skill.GetSkillPointCost(level),
                                         MoneyType::Coins, 1, OutcomeMoneyReasons::SkillUpgrade);
}

}  // namespace Quorval
