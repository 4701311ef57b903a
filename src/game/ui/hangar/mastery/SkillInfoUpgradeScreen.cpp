/*
 * Shows one node of a skill tree, with its effects by rank, its unmet requirements and its prices,
 * and learns the next rank. InitWithData stores the node's record, and the drawing methods read
 * the learned level from it each time instead of keeping a copy. Prices are redrawn through a
 * binding to the player's data; the rest is drawn once, as a successful upgrade closes the screen.
 */
#include "game/ui/hangar/mastery/SkillInfoUpgradeScreen.h"

#include "engine/scene/Fields.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/ItemTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/ui/shared/SkillRules.h"
#include "game/ui/shared/Wording.h"
#include "game/ui/shared/cards/TankMarks.h"

namespace Quorval {

namespace {

const Registered<SkillInfoUpgradeScreen> registered;

constexpr float CommonIconScale = 1.2f;

TankTypes ClassOfCommonNode(SkillTreeType type) {
    // Meant for common nodes: a type that is neither of the two named here counts as MBT.
    if (type == SkillTreeType::LightCommon) return TankTypes::Light;
    return type == SkillTreeType::TankDestroyerCommon ? TankTypes::TankDestroyer : TankTypes::MBT;
}

}  // namespace

void SkillInfoUpgradeScreen::EffectLine::Describe(Fields& fields) {
    fields.Required("label", label);
    fields.Required("value", value);
}

void SkillInfoUpgradeScreen::EffectLine::Show(std::string levelName, std::string effect) const {
    label->Set(std::move(levelName));
    value->Set(std::move(effect));
}

void SkillInfoUpgradeScreen::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    fields.Required("iconHolder", _iconHolder);
    fields.Required("iconBackground", _iconBackground);
    fields.Required("nameText", _nameText);
    fields.Required("descriptionText", _descriptionText);
    fields.Required("commonNoteText", _commonNoteText);
    fields.Required("notLearnedHolder", _notLearnedHolder);
    fields.Required("firstLevel", _firstLevel);
    fields.Required("topLevel", _topLevel);
    fields.Required("learnedHolder", _learnedHolder);
    fields.Required("currentLevel", _currentLevel);
    fields.Required("progressImage", _progressImage);
    fields.Required("nextLevelHolder", _nextLevelHolder);
    fields.Required("nextLevel", _nextLevel);
    fields.Required("requirementHolder", _requirementHolder);
    fields.Required("requirementTemplate", _requirementTemplate);
    fields.Required("upgradeButton", _upgradeButton);
    fields.Required("skillPointCostText", _skillPointCostText);
    fields.Required("moneyCostText", _moneyCostText);
}

void SkillInfoUpgradeScreen::SetButtonListeners() {
    OnTap(_upgradeButton, &SkillInfoUpgradeScreen::OnUpgradeButtonClick);
}

void SkillInfoUpgradeScreen::InitWithData(const Payload& data) {
    const SkillItem* node = data.Get<SkillItem*>();
    _skillTreeRecord = node ? node->SkillTreeRecord() : nullptr;
    const ItemRecord* item =
        _skillTreeRecord ? DBManager::itemTable().GetRecordById(_skillTreeRecord->idItem) : nullptr;
    // Nothing is drawn or bound without an item, so the methods below can rely on the record.
    if (!item) return close(true);

    DrawHeading(*node, *item);
    DrawEffects();
    DrawRequirements();
    SetShown(_upgradeButton, IsLearnable(*_skillTreeRecord));
    // The pop-up shop can bring the missing coins while this is open.
    _playerDataService->AddPlayerDataBinding(*this, [this](bool) { DrawPrices(); });
}

void SkillInfoUpgradeScreen::DrawHeading(const SkillItem& node, const ItemRecord& item) {
    _nameText->SetKey(item.name);
    _iconBackground->color = _progressImage->color = node.ClassColor();
    // The icon is a copy of the node's own, so the changes made to it here do not reach the tree.
    // The node's may be grey, and the copy is shown in full colour.
    Image& icon = Clone(node.IconImage().Self(), _iconHolder.Get()).Require<Image>();
    icon.grey = false;
    SetShown(_commonNoteText, node.IsCommon());
    if (!node.IsCommon()) {
        // Before the first rank is learned, a colon leads from the description to the first and
        // top ranks that DrawEffects lists.
        _descriptionText->Set(Format(LearnedLevel(*_skillTreeRecord) > 0 ? "{0}" : "{0}:", Worded(item.description)));
        return;
    }
    _iconHolder->SetLocalScale(Vec3{CommonIconScale});
    // The copy brings the node's tint along; white shows the picture in its own colours.
    icon.color = Color{1, 1, 1, 1};
    _commonNoteText->Set(Worded("ids_unlocks_all_skills", Worded(item.name)));
    // A common node's description has a place for the class name, which is worded first and then
    // inserted.
    _descriptionText->Set(Worded(item.description, Worded(ClassNameKey(ClassOfCommonNode(node.SkillType())))));
}

void SkillInfoUpgradeScreen::DrawEffects() {
    const int level = LearnedLevel(*_skillTreeRecord);
    const int top = _skillTreeRecord->maxSkillLevel;
    SetShown(_notLearnedHolder, level == 0);
    // The lines of hidden parts are filled too, so EffectAt is also asked for level 0 and, at the
    // top rank, for one past the maximum.
    _firstLevel.Show(Worded("ids_rank_x_x", 1, top), EffectAt(1));
    _topLevel.Show(Worded("ids_max_rank_x_x", top, top), EffectAt(top));

    SetShown(_learnedHolder, level > 0);
    _currentLevel.Show(Format("{0} / {1}", level, top), EffectAt(level));
    // Rank 3 of 5 fills 0.6. The divisor is at least 1, so a maximum of 0 does not divide by zero.
    _progressImage->fillAmount = static_cast<float>(level) / static_cast<float>(std::max(top, 1));
    SetShown(_nextLevelHolder, level < top);
    _nextLevel.Show(Worded("ids_new_rank"), EffectAt(level + 1));
}

void SkillInfoUpgradeScreen::DrawRequirements() {
    const std::vector<std::string> requirements = UnmetRequirements(*_skillTreeRecord);
    SetShown(_requirementHolder, !requirements.empty());
    for (const std::string& requirement : requirements) {
        // Each line is a copy placed beside the template and switched on once its text is set.
        // Earlier lines are not removed, so this may run only once per opening.
        Object& line = Clone(_requirementTemplate->Self(), _requirementTemplate->Self().Parent());
        line.Require<RequirementListItem>().SetMessageText(requirement);
        line.SetActive(true);
    }
}

void SkillInfoUpgradeScreen::DrawPrices() {
    // The binding can still report a change while the screen is closing.
    if (IsClosing()) return;
    const int level = LearnedLevel(*_skillTreeRecord);
    // Both costs are looked up by the level already learned: at level 2 they are asked for with 2,
    // not 3.
    const int skillPoints = _skillTreeRecord->GetSkillPointCost(level);
    const int coins = _skillTreeRecord->GetMoneyCost(level);
    // The false makes these checks silent; they only decide how the price is written.
    WritePrice(*_skillPointCostText, skillPoints, _playerDataService->IsEnoughSkillPoints(skillPoints, false));
    WritePrice(*_moneyCostText, coins, _playerDataService->IsEnoughCoins(coins, false));
}

std::string SkillInfoUpgradeScreen::EffectAt(int level) const {
    const auto effects = DBManager::skillTable().GetRecordsBySkillTree(_skillTreeRecord->id);
    // Only the first effect of the node is described, and a node without effects gives an empty
    // text.
    return effects.empty() ? "" : effects.front()->GetStringValue(level);
}

void SkillInfoUpgradeScreen::OnUpgradeButtonClick() {
    // The closing check keeps a double tap from learning two ranks. If learning fails, the screen
    // stays open.
    if (IsClosing() || !_skillTreeRecord || !LearnNextLevel(*_skillTreeRecord)) return;
    close();
    dispatch(NotificationType::UpdateSkills);
}

}  // namespace Quorval
